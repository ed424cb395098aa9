#pragma once
#include "engine/physics/Collider2D.h"

namespace rv {

struct BoxCollider2DDef : Collider2DDef {
  Vec2 size{1, 1};  ///< local scene units, scaled by the object's x and y scale
  float angle = 0;  ///< degrees, counter-clockwise, relative to the object
};

/// A rectangle centred on the object's origin plus `offset`.
class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(const BoxCollider2DDef& def = {});

  Vec2 size() const { return size_; }
  void SetSize(Vec2 localUnits);
  float angle() const { return angle_; }
  void SetAngle(float degrees);

 protected:
  void WriteShape(b2Shape& shape, const ShapeFrame& frame) const override;

 private:
  Vec2 size_;
  float angle_;
};

}  // namespace rv
