#pragma once
#include "engine/physics/Collider2D.h"

namespace rv {

struct CircleCollider2DDef : Collider2DDef {
  float radius = 0.5f;  ///< local scene units, scaled by the larger of the object's x and y scale
};

/// A circle around the object's origin plus `offset`.
class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(const CircleCollider2DDef& def = {});

  float radius() const { return radius_; }
  void SetRadius(float localUnits);

 protected:
  void WriteShape(b2Shape& shape, const ShapeFrame& frame) const override;

 private:
  float radius_;
};

}  // namespace rv
