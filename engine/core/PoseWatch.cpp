/*
 * Answers whether a pose changed by the cheapest test that settles it: first one stamp for the
 * whole chain, then the stamps level by level, and only then a partial recomposition. Records are
 * indexed from the object, level 0, up to the top of the chain.
 */
#include "engine/core/PoseWatch.h"

#include "engine/core/GameObject.h"

namespace rv {

bool PoseWatch::Unchanged(const GameObject& obj, const GameObject* stop) const {
  int k = 0;
  const GameObject* o = &obj;
  for (; o && o != stop && k < depth_; o = o->parent(), ++k) {
    const Seen& s = seen_[k];
    const Transform& t = o->transform();
    if (s.obj != o || s.frameStamp != t.frameStamp()) return false;
    if (followPosition_ && s.positionStamp != t.positionStamp()) return false;
  }
  // Both must hold: a chain that became shorter or longer fails here even if the levels compared
  // so far match.
  return k == depth_ && o == stop;
}

bool PoseWatch::Changed(const GameObject& obj, const GameObject* stop) {
  if (depth_ >= 0 && stop == stop_) {
    if (obj.transform().ChainStamp() <= seenAt_) return false;  // nothing written up to the top
    if (Unchanged(obj, stop)) {
      // The newer stamp did not concern this record, such as a position write when only the frame
      // is followed. Moving seenAt_ forward lets the next call stop at the first test again.
      seenAt_ = Transform::LastStamp();
      return false;
    }
  }
  stop_ = stop;
  seenAt_ = Transform::LastStamp();
  const GameObject* chain[kLevels];
  int depth = 0;
  const GameObject* o = &obj;
  for (; o && o != stop; o = o->parent()) {
    if (depth == kLevels) break;
    chain[depth++] = o;
  }
  reached_ = o == stop;
  // A chain of exactly kLevels still fits. Deeper ones leave depth_ at -1, so every call
  // recomposes and returns true.
  if (o && o != stop) {  // deeper than kept: no record
    depth_ = -1;
    if (stop) {
      reached_ = ObjectPose::Relative(obj, *stop, pose_);
    } else {
      pose_ = ObjectPose::Of(obj);
      reached_ = true;
    }
    return true;
  }
  if (!reached_) {
    depth_ = -1;
    return true;
  }

  // From the top down, with the arithmetic of ObjectPose's composition. `frameAbove`: the
  // rotation or scale composed above this level changed; `movedAbove`: anything above did.
  const bool freshChain = depth != depth_;
  bool changed = freshChain, frameAbove = false, movedAbove = false;
  // Each level reads the finished pose at k + 1, so the order must be top down.
  for (int k = depth - 1; k >= 0; --k) {
    const Transform& t = chain[k]->transform();
    Seen& seen = seen_[k];
    Level& l = levels_[k];
    const bool fresh = freshChain || seen.obj != chain[k];
    const bool moved = fresh || (followPosition_ && seen.positionStamp != t.positionStamp());
    const bool reframed = fresh || seen.frameStamp != t.frameStamp();
    if (!moved && !reframed && !movedAbove) continue;
    seen = {chain[k], t.positionStamp(), t.frameStamp()};
    if (k == depth - 1) {
      l.pose = {t.localPosition(), t.localRotation(), t.localScale()};
    } else {
      const ObjectPose& p = levels_[k + 1].pose;
      // The offset depends only on the local position and the frame above. If a parent merely
      // moves from x 10 to 12, a child's offset of 3 is reused and its x goes from 13 to 15 by one
      // addition.
      if (moved || frameAbove) l.offset = p.rotation.Rotate(Vec3::Scale(p.scale, t.localPosition()));
      if (reframed || frameAbove) {
        l.pose.rotation = (p.rotation * t.localRotation()).Normalized();
        l.pose.scale = Vec3::Scale(p.scale, t.localScale());
      }
      l.pose.position = p.position + l.offset;
    }
    frameAbove = frameAbove || reframed;
    movedAbove = true;
    changed = true;
  }
  depth_ = depth;
  if (changed) pose_ = levels_[0].pose;
  return changed;
}

}  // namespace rv
