#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/render/DrawContext.h"

namespace rv {
class Engine;
}

namespace rv::app {

/// Finds a visible interface element by name and gives its screen rect.
using ElementLocator = std::function<std::optional<Rect>(Engine&, const std::string& name)>;

/// Feeds a script's events into the engine through the same input queue a window uses.
class ScriptPlayer {
 public:
  ScriptPlayer(Script script, ElementLocator locate);
  /// Queues every event due at `frame` (call before Engine::Frame for that frame). True when
  /// the script acted as the person this frame (any event but a scheduled release).
  bool BeforeFrame(Engine& engine, int64_t frame);

 private:
  Script script_;
  ElementLocator locate_;
  size_t next_ = 0;
  struct PendingRelease {
    int64_t frame;
    Vec2 at;
  };
  std::vector<PendingRelease> releases_;
};

}  // namespace rv::app
