#pragma once
#include <box2d/b2_math.h>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsUnits.h"

namespace rv {

/// Where a collider's object sits in its body's frame, and how it is scaled: the input of
/// Collider2D::WriteShape. Internal to the physics sources.
struct ShapeFrame {
  b2Vec2 origin{0.f, 0.f};  ///< metres, in the body's frame
  float angle = 0;          ///< radians, relative to the body
  Vec2 scale{1, 1};         ///< the object's world scale

  /// A point given in the object's local scene units, in the body's frame in metres.
  b2Vec2 Place(Vec2 localUnits) const {
    const b2Vec2 v(localUnits.x * scale.x * physics::kMetresPerUnit,
                   localUnits.y * scale.y * physics::kMetresPerUnit);
    return origin + b2Mul(b2Rot(angle), v);
  }
};

/// Shapes never shrink below this (metres), so a collider scaled to zero stays well formed.
inline constexpr float kMinShapeExtentMetres = 0.0025f;

}  // namespace rv
