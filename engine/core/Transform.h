#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace rv {

class GameObject;
struct ObjectPose;

/// Position, rotation and scale of one GameObject relative to its parent. World values are
/// computed from the parent chain on demand, so they are always current.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner), positionStamp_(NextStamp()), frameStamp_(NextStamp()) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    positionStamp_ = NextStamp();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    // Physics writes unit quaternions every step; renormalising them is wasted work.
    float n2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    localRotation_ = (n2 > 0.999999f && n2 < 1.000001f) ? q : q.Normalized();
    frameStamp_ = NextStamp();
  }
  /// Degrees, each in [0, 360).
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) {
    localRotation_ = Quat::Euler(degrees);
    frameStamp_ = NextStamp();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    frameStamp_ = NextStamp();
  }

  /// Renewed by every write of the local position (even of the same value), from one count
  /// for the whole process, so no two writes and no two transforms ever share a stamp. Lets a
  /// watcher of a parent chain tell by one compare per level that nothing on it was written.
  uint64_t positionStamp() const { return positionStamp_; }
  /// As positionStamp, for the local rotation and scale (what the children's offsets depend on).
  uint64_t frameStamp() const { return frameStamp_; }
  /// The newest stamp of this transform and of every one above it. When it is not newer than
  /// a LastStamp() taken earlier, nothing on the chain to the top was written or re-linked
  /// since. Kept until the next write anywhere, so objects that share ancestors find it once.
  uint64_t ChainStamp() const;
  /// The stamp handed out last, process-wide.
  static uint64_t LastStamp() { return lastStamp_; }
  /// New stamps without a new value: the object now hangs under another parent.
  void Restamp() {
    positionStamp_ = NextStamp();
    frameStamp_ = NextStamp();
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  /// The quaternion is normalised on assignment.
  void SetRotation(Quat world);
  /// SetPosition / SetRotation with the parent's world pose (ObjectPose::Of of the parent)
  /// already at hand, for code that sets both: the same values without walking the chain.
  void SetPositionUnder(const ObjectPose& parentPose, Vec3 world);
  void SetRotationUnder(const ObjectPose& parentPose, Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  /// Product of the scales up the chain (rotation-free approximation, exact for 2D play).
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  static uint64_t NextStamp() { return ++lastStamp_; }
  inline static uint64_t lastStamp_ = 0;

  GameObject& owner_;
  uint64_t positionStamp_;
  uint64_t frameStamp_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  mutable uint64_t chainStamp_ = 0;
  mutable uint64_t chainStampAt_ = 0;  // LastStamp() when chainStamp_ was found
};

}  // namespace rv
