#include "engine/physics/PoseWatch.h"

#include <cstring>

#include "engine/core/GameObject.h"

namespace rv {

bool PoseWatch::Changed(const GameObject& obj, const GameObject* stop) {
  bool changed = false;
  int depth = 0;
  for (const GameObject* o = &obj; o && o != stop; o = o->parent(), ++depth) {
    if (depth >= kLevels) {
      changed = true;
      continue;
    }
    const Transform& t = o->transform();
    const Level now{o, t.localPosition(), t.localRotation(), t.localScale()};
    Level& l = levels_[depth];
    // Bitwise: any write that changed a value counts, and the compare is a few vector ops.
    if (depth >= depth_ || std::memcmp(&l, &now, sizeof(Level)) != 0) {
      changed = true;
      l = now;
    }
  }
  if (depth != depth_) changed = true;
  depth_ = depth;
  return changed;
}

}  // namespace rv
