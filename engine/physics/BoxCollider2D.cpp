/*
 * A rectangle collider that rebuilds its Box2D polygon from size, angle and the object's frame
 * whenever one of its setters is called.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/ShapeFrame.h"

namespace rv {

BoxCollider2D::BoxCollider2D(const BoxCollider2DDef& def)
    : Collider2D(Shape::Box, def), size_(def.size), angle_(def.angle) {}

void BoxCollider2D::SetSize(Vec2 localUnits) {
  size_ = localUnits;
  RefreshShape();
}

void BoxCollider2D::SetAngle(float degrees) {
  angle_ = degrees;
  RefreshShape();
}

void BoxCollider2D::WriteShape(b2Shape& shape, const ShapeFrame& frame) const {
  auto& poly = static_cast<b2PolygonShape&>(shape);
  // SetAsBox takes half extents: size 200 at scale 0.5 spans 100 units, so 50 converted to metres.
  // Negative scales count by magnitude, and the minimum keeps a zero size from collapsing the
  // polygon.
  const float k = 0.5f * physics::kMetresPerUnit;
  const float hx = std::max(std::fabs(size_.x * frame.scale.x) * k, kMinShapeExtentMetres);
  const float hy = std::max(std::fabs(size_.y * frame.scale.y) * k, kMinShapeExtentMetres);
  poly.SetAsBox(hx, hy, frame.Place(offset()), frame.angle + angle_ * kDeg2Rad);
}

}  // namespace rv
