#pragma once
// Shared by the interface tests: a DrawContext that records instead of drawing, and a scene
// with a canvas and an event system driven through the engine's input queue.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace rvtest {

struct DrawOp {
  enum Kind { Fill, Sprite, Text, Clip, Unclip } kind;
  rv::Rect rect{};
  rv::Color color{};
  std::string text;
  float size = 0;
};

class RecordingDrawContext : public rv::DrawContext {
 public:
  std::vector<DrawOp> ops;

  void FillRect(const rv::Rect& r, rv::Color c) override { ops.push_back({DrawOp::Fill, r, c, {}, 0}); }
  void DrawSprite(const rv::Sprite&, const rv::Rect& dst, rv::Color tint, float) override {
    ops.push_back({DrawOp::Sprite, dst, tint, {}, 0});
  }
  void DrawText(std::string_view text, const rv::Rect& box, float sizePx, rv::Color c, rv::TextAlign,
                bool) override {
    ops.push_back({DrawOp::Text, box, c, std::string(text), sizePx});
  }
  rv::Vec2 MeasureText(std::string_view text, float sizePx, bool) override {
    return {sizePx * 0.5f * static_cast<float>(text.size()), sizePx};
  }
  void SetClip(const rv::Rect& r) override { ops.push_back({DrawOp::Clip, r, {}, {}, 0}); }
  void ClearClip() override { ops.push_back({DrawOp::Unclip, {}, {}, {}, 0}); }

  /// Draws every overlay of the engine, as the renderer does.
  void DrawAll(rv::Engine& e) {
    ops.clear();
    for (rv::OverlayDrawable* d : e.overlays()) d->DrawOverlay(*this);
  }
  /// Only the drawing operations (no clips).
  std::vector<DrawOp> Shapes() const {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops)
      if (o.kind == DrawOp::Fill || o.kind == DrawOp::Sprite || o.kind == DrawOp::Text) out.push_back(o);
    return out;
  }
};

/// One engine with a full-screen canvas "Canvas" and an event system.
struct UiScene {
  rv::Engine engine;
  rv::Canvas* canvas;
  rv::EventSystem* events;

  UiScene() {
    canvas = rv::ui::CreateCanvas(engine, "Canvas");
    events = rv::ui::CreateEventSystem(engine);
  }
  rv::GameObject* root() const { return canvas->gameObject(); }

  void Frame() { engine.Frame(1.f / 60); }
  void Down(rv::Vec2 p) {
    engine.input().Queue({rv::InputEvent::Type::PointerDown, p});
    Frame();
  }
  void Move(rv::Vec2 p) {
    engine.input().Queue({rv::InputEvent::Type::PointerMove, p});
    Frame();
  }
  void Up(rv::Vec2 p) {
    engine.input().Queue({rv::InputEvent::Type::PointerUp, p});
    Frame();
  }
  /// Press one frame, release the next, at the same point.
  void Tap(rv::Vec2 p) {
    Down(p);
    Up(p);
  }
};

}  // namespace rvtest
