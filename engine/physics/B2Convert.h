#pragma once
// Conversions between the engine's units (scene units, degrees) and Box2D's (metres, radians).
// Only the physics sources include this; the public headers stay free of Box2D.
#include <box2d/b2_math.h>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsUnits.h"

namespace rv::physics {

// Dividing (rather than multiplying by 0.01, which is not exact in binary) lets round values
// come back unchanged from the simulation.
inline b2Vec2 ToMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
inline Vec2 ToUnits(const b2Vec2& metres) {
  return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre};
}

/// The z angle of a world rotation in radians: the angle a 2D body takes from a transform.
inline float ZAngleRadians(const Quat& q) {
  // Pure z rotations (every 2D object) skip the full Euler decomposition.
  if (q.x == 0.f && q.y == 0.f) return 2.f * std::atan2(q.z, q.w);
  return q.EulerAngles().z * kDeg2Rad;
}

}  // namespace rv::physics
