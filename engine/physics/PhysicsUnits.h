#pragma once
// The one scale between scene units and the simulation's metres. Box2D is tuned for objects of
// 0.1 to 10 m moving below 2 m per step; the scene's balls are ~85 units wide and fly at
// hundreds of units per second, so 100 units = 1 m keeps both inside that range.

namespace rv::physics {

inline constexpr float kUnitsPerMetre = 100.0f;  ///< scene units per simulation metre
inline constexpr float kMetresPerUnit = 1.0f / kUnitsPerMetre;
/// Areas (density, inertia) scale with the square of the length scale.
inline constexpr float kSquareUnitsPerSquareMetre = kUnitsPerMetre * kUnitsPerMetre;

}  // namespace rv::physics
