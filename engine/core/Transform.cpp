#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPose.h"

namespace rv {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

// The world accessors compose the chain in one walk (ObjectPose::Of), with the same arithmetic
// as composing each ancestor's accessors in turn, which would redo the walk at every level.
Vec3 Transform::position() const {
  return owner_.parent() ? ObjectPose::Of(owner_).position : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  return owner_.parent() ? ObjectPose::Of(owner_).rotation : localRotation_;
}

void Transform::SetRotation(Quat world) {
  const Transform* p = parent();
  Quat w = world.Normalized();
  localRotation_ = p ? (p->rotation().Inverse() * w).Normalized() : w;
  frameStamp_ = NextStamp();
}

Vec3 Transform::lossyScale() const {
  return owner_.parent() ? ObjectPose::Of(owner_).scale : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const ObjectPose w = ObjectPose::Of(owner_);
  return w.position + w.rotation.Rotate(Vec3::Scale(w.scale, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const ObjectPose w = ObjectPose::Of(owner_);
  Vec3 v = w.rotation.Inverse().Rotate(world - w.position);
  Vec3 s = w.scale;
  auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
  return {safeDiv(v.x, s.x), safeDiv(v.y, s.y), safeDiv(v.z, s.z)};
}

}  // namespace rv
