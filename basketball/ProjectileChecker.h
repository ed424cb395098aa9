#pragma once
#include "engine/core/Component.h"

/// On a projectile: landing on the floor ("Die") while the run is on is a miss; the
/// projectile then stops colliding (own box collider disabled) and turns kinematic.
class ProjectileChecker : public rv::Component {
 public:
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
};
