#pragma once

namespace rv {

/// Surface properties of a collider, authored with the scene. Two touching colliders combine
/// as Box2D does: friction is the geometric mean, bounciness the larger of the two.
struct PhysicsMaterial2D {
  float friction = 0.4f;    ///< Coulomb coefficient, usually in [0, 1]
  float bounciness = 0.0f;  ///< restitution: 0 stops dead, 1 rebounds at the approach speed
};

}  // namespace rv
