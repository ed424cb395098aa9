#pragma once
#include "engine/core/Math.h"

namespace rv {

class GameObject;

/// Position, rotation and scale of one GameObject relative to its parent. World values are
/// computed from the parent chain on demand, so they are always current.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    // Physics writes unit quaternions every step; renormalising them is wasted work.
    float n2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    localRotation_ = (n2 > 0.999999f && n2 < 1.000001f) ? q : q.Normalized();
  }
  /// Degrees, each in [0, 360).
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::Euler(degrees); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  /// The quaternion is normalised on assignment.
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  /// Product of the scales up the chain (rotation-free approximation, exact for 2D play).
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace rv
