/*
 * Builds poses by recursion up the parent chain, composing each level as the calls return.
 */
#include "engine/core/ObjectPose.h"

#include "engine/core/GameObject.h"

namespace rv {

ObjectPose ObjectPose::Compose(const ObjectPose& parent, const Transform& local) {
  // Scale, then rotation, then translation; normalizing at each level stops rounding error from
  // building up in deep chains.
  return {FromLocal(parent, local.localPosition()),
          (parent.rotation * local.localRotation()).Normalized(),
          Vec3::Scale(parent.scale, local.localScale())};
}

Vec3 ObjectPose::ToLocal(const ObjectPose& frame, Vec3 world) {
  // Undoes FromLocal in reverse order: a frame at x 10 with scale 2 and no rotation takes world x
  // 14 to 4, then to 2.
  const Vec3 v = frame.rotation.Inverse().Rotate(world - frame.position);
  auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
  return {safeDiv(v.x, frame.scale.x), safeDiv(v.y, frame.scale.y), safeDiv(v.z, frame.scale.z)};
}

ObjectPose ObjectPose::Of(const GameObject& obj) {
  const Transform& t = obj.transform();
  const GameObject* p = obj.parent();
  if (!p) return {t.localPosition(), t.localRotation(), t.localScale()};
  return Compose(Of(*p), t);
}

bool ObjectPose::Relative(const GameObject& obj, const GameObject& ancestor, ObjectPose& out) {
  const GameObject* p = obj.parent();
  if (!p) return false;
  const Transform& t = obj.transform();
  if (p == &ancestor) {
    out = {t.localPosition(), t.localRotation(), t.localScale()};
    return true;
  }
  ObjectPose up;
  // On failure `out` is left untouched.
  if (!Relative(*p, ancestor, up)) return false;
  out = Compose(up, t);
  return true;
}

}  // namespace rv
