#pragma once
#include "engine/core/Math.h"

namespace rv {

class GameObject;

/// Remembers the local transform values along an object's parent chain, so that the per-step
/// sync of static colliders can tell by plain comparisons that nothing above them moved,
/// instead of composing their world pose every step.
class PoseWatch {
 public:
  /// True when a local value on the chain from `obj` up to (not including) `stop`, or the
  /// chain itself, differs from the previous call, and on the first call; records the values.
  bool Changed(const GameObject& obj, const GameObject* stop = nullptr);
  /// Forgets the record, so that the next Changed() is true.
  void Reset() { depth_ = -1; }

 private:
  struct Level {
    const GameObject* obj;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  static_assert(sizeof(Level) == sizeof(void*) + 10 * sizeof(float), "compared bitwise: no padding");
  static constexpr int kLevels = 4;  // deeper chains always count as changed
  Level levels_[kLevels];
  int depth_ = -1;
};

}  // namespace rv
