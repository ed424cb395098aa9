#pragma once
#include "basketball/PhysicalSetup.h"
#include "engine/core/Math.h"
#include "scene/looks/CourtLayout.h"

// Where the basketball play happens, in scene units (y up, 100 units = 1 m for physics).
// The play uses the modes' own coordinates: hoop roots near x = 123, y = 40 … 54, spots to
// the left of it, the floor's surface at CourtPhysicsDef::floorTop, 3.05 m under the court
// modes' rims. The arena of scene/looks/ is authored for a 1000-unit-wide view; it is placed
// under a root scaled by kArenaScale and raised by kArenaOffsetY, its floor lowered by
// kArenaFloorDrop so that its floor line meets the play floor while its stands, upper deck and
// lights stay behind the hoop, and the reference camera below shows its upper part as the
// looks frame it.
namespace rv::scene::play {
inline constexpr float kArenaScale = 0.3375f;       ///< arena units → play units
inline constexpr float kArenaOffsetY = 142.875f;    ///< arena origin in play units
/// Arena units the arena's floor is lowered by (the stands reach down to it).
inline constexpr float kArenaFloorDrop =
    (looks::court::kFloorLine * kArenaScale + kArenaOffsetY - CourtPhysicsDef{}.floorTop) / kArenaScale;
/// The arena framed as its looks were authored (x −169 … 169, y −157 … 443 on the portrait
/// 720 × 1280 screen): stands in the lower half, the upper half is wall.
inline constexpr Vec3 kCameraPosition{0.f, 143.f, -10.f};
inline constexpr float kCameraSize = 300.f;         ///< orthographic size (half the view height)
/// Maps an arena point (scene/looks/ coordinates) into play coordinates.
inline constexpr Vec3 FromArena(Vec3 a) { return {a.x * kArenaScale, a.y * kArenaScale + kArenaOffsetY, a.z}; }
}  // namespace rv::scene::play
