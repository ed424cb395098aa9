#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/ObjectPose.h"

namespace rv {

class GameObject;

/// Follows an object's pose through its parent chain, for code that needs it every step or
/// frame (the sync of static colliders, a card that hides when turned edge-on). It keeps, per
/// level, the transform's write stamps and the pose composed down to that level, so a call in
/// which nothing on the chain was written costs one compare per level, and one in which only
/// an ancestor moved (the drifting hoop) redoes additions, not rotations. The pose it gives is
/// bitwise what ObjectPose::Of / ObjectPose::Relative (and so Transform's world accessors)
/// compute.
class PoseWatch {
 public:
  /// What the watch follows: the whole pose, or only the rotation and scale (writes of
  /// positions alone then do not count, and pose().position is not kept).
  enum class Follow : uint8_t { Pose, Frame };
  explicit PoseWatch(Follow follow = Follow::Pose) : followPosition_(follow == Follow::Pose) {}

  /// True when a local value on the chain from `obj` up to (not including) `stop` was written
  /// since the previous call, when the chain itself differs, and on the first call. Then
  /// pose() is brought up to date. `stop` nullptr follows the chain to the top.
  bool Changed(const GameObject& obj, const GameObject* stop = nullptr);
  /// After Changed() returned true: the pose of `obj` in the world, or in the local frame of
  /// `stop` (whose own scale is not applied); valid only while reached().
  const ObjectPose& pose() const { return pose_; }
  /// After Changed(): false when `stop` is not a proper ancestor of `obj`.
  bool reached() const { return reached_; }
  /// Forgets the record, so that the next Changed() is true.
  void Reset() { depth_ = -1; }

 private:
  // Kept apart from the poses, so the check of an unchanged chain reads a few cache lines.
  struct Seen {
    const GameObject* obj;
    uint64_t positionStamp;
    uint64_t frameStamp;
  };
  struct Level {
    Vec3 offset;      // the parent's rotation and scale applied to the local position
    ObjectPose pose;  // composed from the top of the chain down to this level
  };
  static constexpr int kLevels = 8;  // deeper chains are composed in full every call
  bool Unchanged(const GameObject& obj, const GameObject* stop) const;

  Seen seen_[kLevels];
  Level levels_[kLevels];
  int depth_ = -1;
  const GameObject* stop_ = nullptr;  // the stop of the record
  uint64_t seenAt_ = 0;               // Transform::LastStamp() when the record matched the chain
  bool followPosition_;
  bool reached_ = false;
  ObjectPose pose_;
};

}  // namespace rv
