#pragma once
#include <cstring>

#include "engine/core/Math.h"

namespace rv {

class GameObject;
class Transform;

/// World (or ancestor-relative) position, rotation and scale of an object, computed in one walk
/// up the parent chain. The physics keeps the pose it last synchronised with and compares it
/// with the current one to tell whether code moved an object.
struct ObjectPose {
  Vec3 position{};
  Quat rotation{};
  Vec3 scale{1, 1, 1};

  /// The object's world pose (the same composition as Transform::TransformPoint).
  static ObjectPose Of(const GameObject& obj);
  /// The pose of `local` under a parent at `parent`: one step of Of.
  static ObjectPose Compose(const ObjectPose& parent, const Transform& local);
  /// A world point in the frame of an object at `frame` (0 on an axis scaled to 0).
  static Vec3 ToLocal(const ObjectPose& frame, Vec3 world);
  /// A point given in the frame of an object at `frame`, in the world: the position Compose
  /// gives a child at `local`, without its rotation and scale.
  static Vec3 FromLocal(const ObjectPose& frame, Vec3 local) {
    return frame.position + frame.rotation.Rotate(Vec3::Scale(frame.scale, local));
  }
  /// The pose of `obj` in the local frame of `ancestor` (its scale not applied). Returns false
  /// when `ancestor` is not a proper ancestor of `obj`.
  static bool Relative(const GameObject& obj, const GameObject& ancestor, ObjectPose& out);

  // Bitwise comparisons: they only ask whether anyone wrote a different value.
  /// Same place in the plane: x, y and the rotation; z is irrelevant to 2D physics.
  bool SamePlacement(const ObjectPose& o) const {
    return std::memcmp(&position, &o.position, 2 * sizeof(float)) == 0 &&
           std::memcmp(&rotation, &o.rotation, sizeof(Quat)) == 0;
  }
  bool SameScale(const ObjectPose& o) const {
    return std::memcmp(&scale, &o.scale, 2 * sizeof(float)) == 0;
  }
};

}  // namespace rv
