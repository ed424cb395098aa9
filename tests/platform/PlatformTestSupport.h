#pragma once
// Shared by the platform and services tests: a game screen (a canvas with the full-screen
// play area and an event system) driven one headless frame at a time, and readers of the
// outside record and the debug log.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/UiFactory.h"
#include "platform/interfaces/OutsideRecord.h"

namespace rvtest {

/// The game's screen as the platform overlays meet it: the play area takes every press that
/// no overlay takes.
struct GameScreen {
  rv::Engine engine;
  int playPresses = 0;
  std::string logMark;

  GameScreen() {
    rv::platform::OutsideRecord::Get().Clear();
    rv::Canvas* canvas = rv::ui::CreateCanvas(engine, "GameCanvas", 0);
    rv::Image* play = rv::ui::CreateImage(canvas->gameObject(), {"TouchInputManager", {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                          rv::Color::Clear());
    play->gameObject()->GetComponent<rv::RectTransform>()->StretchToParent();
    play->gameObject()->AddComponent<rv::EventTrigger>()->onPointerDown.AddListener([this] { ++playPresses; });
    rv::ui::CreateEventSystem(engine);
    static int marks = 0;
    logMark = "test mark " + std::to_string(++marks);
    rv::log::Info("{}", logMark);
    Frame();
  }

  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Frames until `seconds` of engine time have passed.
  void Run(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }

  /// The name of the element a press at `p` lands on ("" for none).
  std::string HitAt(rv::Vec2 p) {
    rv::GameObject* g = engine.input().raycaster() ? engine.input().raycaster()->Raycast(p) : nullptr;
    return g ? g->name() : std::string();
  }
  std::string HitAtCentre() { return HitAt({360, 640}); }

  /// Presses and releases at `p` over two frames.
  void TapAt(rv::Vec2 p) {
    engine.input().Queue({rv::InputEvent::Type::PointerDown, p});
    Frame();
    engine.input().Queue({rv::InputEvent::Type::PointerUp, p});
    Frame();
  }
  /// Taps the element named `name`; false when it cannot be pressed.
  bool Tap(const std::string& name) {
    std::optional<rv::Rect> r = rv::ui::ScreenRectOfNamed(engine, name);
    if (!r) return false;
    TapAt(r->Center());
    return true;
  }
  std::optional<rv::Rect> RectOf(const std::string& name) { return rv::ui::ScreenRectOfNamed(engine, name); }
  /// The text of the shown text element named `name`; "" when there is none.
  std::string TextOf(const std::string& name) const {
    rv::GameObject* o = engine.Find(name);
    const rv::Text* t = o ? o->GetComponent<rv::Text>() : nullptr;
    return t ? t->text : std::string();
  }

  /// The outside calls recorded since the screen was made, in order.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const auto& e : rv::platform::OutsideRecord::Get().entries()) out.emplace_back(e.call);
    return out;
  }
  /// How many recorded calls start with `prefix`.
  static int CountCalls(const std::string& prefix) {
    int n = 0;
    for (const auto& e : rv::platform::OutsideRecord::Get().entries()) n += e.call.rfind(prefix, 0) == 0;
    return n;
  }
  /// The debug-log lines written since the screen was made, oldest first.
  std::vector<std::string> Log() const {
    std::vector<std::string> out;
    bool after = false;
    for (const auto& l : rv::log::Recent(200)) {
      if (after) out.push_back(l.text);
      if (l.text == logMark) after = true;
    }
    return out;
  }
  int CountLog(const std::string& line) const {
    int n = 0;
    for (const std::string& l : Log()) n += l == line;
    return n;
  }
};

}  // namespace rvtest
