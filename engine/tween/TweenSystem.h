#pragma once
#include <cstddef>

namespace rv {

class Engine;
class GameObject;

/// Runs every tween and delayed call of the game. Owned by the Engine.
class TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  /// Advances all tweens; called by the frame loop after the updates.
  void Update(float scaledDt, float unscaledDt);
  /// Cancels every tween and delayed call on `obj`; completions do not run.
  void CancelAll(GameObject* obj);
  size_t ActiveCount() const;

 private:
  Engine& engine_;
};

}  // namespace rv
