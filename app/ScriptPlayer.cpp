/*
 * Replays a parsed script as queued input and application events. BeforeFrame first lifts the taps
 * of earlier frames, then works through the script from next_ up to the current frame. A tap is
 * looked up by element name through the locator, pressed at the centre of its rect and noted in
 * releases_ for the next frame.
 */
#include "app/ScriptPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rv::app {

ScriptPlayer::ScriptPlayer(Script script, ElementLocator locate)
    : script_(std::move(script)), locate_(std::move(locate)) {}

bool ScriptPlayer::BeforeFrame(Engine& engine, int64_t frame) {
  bool acted = false;
  Input& input = engine.input();
  // Releases go first, so a tap at frame 5 is lifted at frame 6 before a new press of frame 6 is
  // queued. The index stands still after an erase, because the next entry has moved into its
  // place.
  for (size_t i = 0; i < releases_.size();) {
    if (releases_[i].frame <= frame) {
      input.Queue({InputEvent::Type::PointerUp, releases_[i].at});
      releases_.erase(releases_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Events of frames that were passed over are caught up here as well.
  while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
    const ScriptEvent& e = script_.events[next_++];
    acted = true;
    Vec2 at = e.hasPosition ? Vec2{e.x, e.y} : input.playAreaPoint();
    switch (e.kind) {
      case ScriptEvent::Kind::Down:
        // The move comes first so that the pointer is at the spot before it is pressed.
        input.Queue({InputEvent::Type::PointerMove, at});
        input.Queue({InputEvent::Type::PointerDown, at});
        break;
      case ScriptEvent::Kind::Move:
        input.Queue({InputEvent::Type::PointerMove, at});
        break;
      case ScriptEvent::Kind::Up:
        // Without coordinates the pointer is lifted where it is, not at the play area point a
        // press falls back to.
        input.Queue({InputEvent::Type::PointerUp, e.hasPosition ? at : input.pointerPosition()});
        break;
      case ScriptEvent::Kind::Tap: {
        std::optional<Rect> r = locate_ ? locate_(engine, e.target) : std::nullopt;
        if (!r) {
          // A missing element is logged and the script goes on; the frame still counts as acted.
          log::Warn("script line {}: no visible interface element named '{}' to tap at frame {}",
                    e.line, e.target, frame);
          break;
        }
        Vec2 c = r->Center();
        input.Queue({InputEvent::Type::PointerMove, c});
        input.Queue({InputEvent::Type::PointerDown, c});
        releases_.push_back({frame + 1, c});
        break;
      }
      case ScriptEvent::Kind::KeyEscape:
        input.Queue({InputEvent::Type::BackKey, {}});
        break;
      case ScriptEvent::Kind::KeyEnter:
        input.Queue({InputEvent::Type::StartKey, {}});
        break;
      case ScriptEvent::Kind::Background:
        engine.QueueApplicationPause(true);
        break;
      case ScriptEvent::Kind::Foreground:
        engine.QueueApplicationPause(false);
        break;
      case ScriptEvent::Kind::FocusLost:
        engine.QueueApplicationFocus(false);
        break;
      case ScriptEvent::Kind::FocusGained:
        engine.QueueApplicationFocus(true);
        break;
    }
  }
  return acted;
}

}  // namespace rv::app
