/*
 * A circle collider whose setter refreshes the Box2D shape, written from the radius, offset and
 * object's frame.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/ShapeFrame.h"

namespace rv {

CircleCollider2D::CircleCollider2D(const CircleCollider2DDef& def)
    : Collider2D(Shape::Circle, def), radius_(def.radius) {}

void CircleCollider2D::SetRadius(float localUnits) {
  radius_ = localUnits;
  RefreshShape();
}

void CircleCollider2D::WriteShape(b2Shape& shape, const ShapeFrame& frame) const {
  auto& circle = static_cast<b2CircleShape&>(shape);
  // A circle cannot stretch into an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
  // gives 1.5 units.
  const float s = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
  circle.m_p = frame.Place(offset());
  circle.m_radius = std::max(std::fabs(radius_) * s * physics::kMetresPerUnit, kMinShapeExtentMetres);
}

}  // namespace rv
