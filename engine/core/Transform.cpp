/*
 * Local values are what is stored; world values are composed from the parent chain on demand, and
 * world setters convert back to local. Each write takes a new number from one process-wide
 * counter, which lets ChainStamp report the newest change on a chain. Watcher counts are kept on
 * every ancestor of a collider, so a write knows without a search whether a watched pose may move.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPose.h"

namespace rv {

uint64_t Transform::ChainStamp() const {
  // An unchanged process-wide counter means no transform was written since the cached result, so
  // it still holds. Any write elsewhere makes this one recompute.
  if (chainStampAt_ == lastStamp_) return chainStamp_;
  uint64_t newest = std::max(positionStamp_, frameStamp_);
  if (const Transform* p = parent()) newest = std::max(newest, p->ChainStamp());
  chainStamp_ = newest;
  chainStampAt_ = lastStamp_;
  return newest;
}

void Transform::CountWatcher(GameObject& obj, int delta, bool isStatic) {
  for (GameObject* o = &obj; o; o = o->parent()) {
    Transform& t = o->transform();
    // Widened to signed 64 bits so a negative delta subtracts properly from the unsigned count.
    t.watchers_ = static_cast<uint32_t>(static_cast<int64_t>(t.watchers_) + delta);
    if (isStatic) t.staticWatchers_ = static_cast<uint32_t>(static_cast<int64_t>(t.staticWatchers_) + delta);
  }
  // No pose was written here, yet the set of watched colliders changed, so the stamp must advance
  // for the change to be noticed.
  watchedStamp_ = ++lastStamp_;
}

void Transform::MoveWatchers(GameObject* from, GameObject* to) {
  if (!watchers_) return;
  // This object's own counts stay as they are, since its subtree moves with it. An ancestor common
  // to both chains loses and regains the same amount.
  const uint32_t all = watchers_, statics = staticWatchers_;
  for (GameObject* o = from; o; o = o->parent()) {
    o->transform().watchers_ -= all;
    o->transform().staticWatchers_ -= statics;
  }
  for (GameObject* o = to; o; o = o->parent()) {
    o->transform().watchers_ += all;
    o->transform().staticWatchers_ += statics;
  }
  watchedStamp_ = ++lastStamp_;
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

// The world accessors compose the chain in one walk (ObjectPose::Of), with the same arithmetic
// as composing each ancestor's accessors in turn, which would redo the walk at every level.
Vec3 Transform::position() const {
  const GameObject* p = owner_.parent();
  return p ? ObjectPose::FromLocal(ObjectPose::Of(*p), localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  if (const GameObject* p = owner_.parent())
    SetPositionUnder(ObjectPose::Of(*p), world);
  else
    SetLocalPosition(world);
}

void Transform::SetPositionUnder(const ObjectPose& parentPose, Vec3 world) {
  SetLocalPosition(ObjectPose::ToLocal(parentPose, world));
}

Quat Transform::rotation() const {
  return owner_.parent() ? ObjectPose::Of(owner_).rotation : localRotation_;
}

void Transform::SetRotation(Quat world) {
  if (const GameObject* p = owner_.parent()) {
    SetRotationUnder(ObjectPose::Of(*p), world);
  } else {
    localRotation_ = world.Normalized();
    frameStamp_ = NextStamp();
  }
}

void Transform::SetRotationUnder(const ObjectPose& parentPose, Quat world) {
  // World rotation is parent times local, so the parent's inverse goes on the left: under a parent
  // at 30 degrees about z, a world angle of 90 is stored as 60.
  localRotation_ = (parentPose.rotation.Inverse() * world.Normalized()).Normalized();
  frameStamp_ = NextStamp();
}

Vec3 Transform::lossyScale() const {
  return owner_.parent() ? ObjectPose::Of(owner_).scale : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const ObjectPose w = ObjectPose::Of(owner_);
  // Scale first, then rotate, then translate: unrotated at x = 10 with scale 2, local x = 3 gives
  // 16.
  return w.position + w.rotation.Rotate(Vec3::Scale(w.scale, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return ObjectPose::ToLocal(ObjectPose::Of(owner_), world); }

}  // namespace rv
