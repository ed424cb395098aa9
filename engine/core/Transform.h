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
  explicit Transform(GameObject& owner) : owner_(owner), positionStamp_(++lastStamp_), frameStamp_(++lastStamp_) {}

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

  /// Colliders at or below this object that follow their own pose (static ones, and those on
  /// a body's children). A write to a transform with any (or its re-linking) is also stamped
  /// in WatchedStamp(), so the physics step tells by one compare that none of them moved.
  uint32_t watchers() const { return watchers_; }
  /// Adds `delta` watchers (of them static ones when `isStatic`) to `obj` and to every object
  /// above it: a collider counts itself in on attaching and out on leaving, through the chain
  /// it then hangs on.
  static void CountWatcher(GameObject& obj, int delta, bool isStatic);
  /// Moves this subtree's watchers from the chain above `from` to the chain above `to`
  /// (either nullptr: the top); called when the object changes parent.
  void MoveWatchers(GameObject* from, GameObject* to);
  /// The stamp of the newest write to a watched transform, process-wide.
  static uint64_t WatchedStamp() { return watchedStamp_; }
  /// Writes made while one lives are left out of WatchedStamp(): a body writing back its
  /// simulated pose. Its own colliders follow their pose relative to it, so only a static
  /// collider under it (re-hung there after it attached) needs them, and then they count.
  class BodyWrite {
   public:
    explicit BodyWrite(const Transform& body) : saved_(watchedStamp_), keep_(body.staticWatchers_ == 0) {}
    ~BodyWrite() {
      if (keep_) watchedStamp_ = saved_;
    }
    BodyWrite(const BodyWrite&) = delete;
    BodyWrite& operator=(const BodyWrite&) = delete;

   private:
    uint64_t saved_;
    bool keep_;
  };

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
  uint64_t NextStamp() {
    const uint64_t s = ++lastStamp_;
    if (watchers_) watchedStamp_ = s;
    return s;
  }
  inline static uint64_t lastStamp_ = 0;
  inline static uint64_t watchedStamp_ = 0;

  GameObject& owner_;
  uint64_t positionStamp_;
  uint64_t frameStamp_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  uint32_t watchers_ = 0;
  uint32_t staticWatchers_ = 0;
  mutable uint64_t chainStamp_ = 0;
  mutable uint64_t chainStampAt_ = 0;  // LastStamp() when chainStamp_ was found
};

}  // namespace rv
