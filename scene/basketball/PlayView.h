#pragma once
#include "engine/core/Math.h"

// Where the basketball play happens, in scene units (y up, 100 units = 1 m for physics).
// The play uses the modes' own coordinates: hoop roots near x = 123, y = 40 … 54, spots to
// the left of it, the floor's surface at CourtPhysicsDef::floorTop (−90). The arena of
// scene/looks/ is authored for a 1000-unit-wide view; it is placed under a root scaled by
// kArenaScale and raised by kArenaOffsetY, so that its floor line meets the play floor and the
// reference camera below shows it exactly as the looks frame it.
namespace rv::scene::play {
inline constexpr float kArenaScale = 0.3375f;       ///< arena units → play units
inline constexpr float kArenaOffsetY = 142.875f;    ///< arena origin in play units
/// The arena framed as its looks were authored (x −169 … 169, y −157 … 443 on the portrait
/// 720 × 1280 screen): the floor sits at the bottom, the upper half is wall.
inline constexpr Vec3 kCameraPosition{0.f, 143.f, -10.f};
inline constexpr float kCameraSize = 300.f;         ///< orthographic size (half the view height)
/// A closer play framing: the ring in the middle right, the stands behind it, the floor in the
/// lower quarter (x −136 … 156, y −185 … 335). Spots beyond x −130 need a wider view.
inline constexpr Vec3 kPlayCameraPosition{10.f, 75.f, -10.f};
inline constexpr float kPlayCameraSize = 260.f;
/// Maps an arena point (scene/looks/ coordinates) into play coordinates.
inline constexpr Vec3 FromArena(Vec3 a) { return {a.x * kArenaScale, a.y * kArenaScale + kArenaOffsetY, a.z}; }
}  // namespace rv::scene::play
