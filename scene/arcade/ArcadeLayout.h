#pragma once
// Where the arcade modes are played and how their pieces are sized: the authored scene data of
// the arcade worlds, in scene units. They sit far to the right of the basketball court, so the
// court never shows in their camera; only one mode's objects are active at a time, so every
// arcade mode may use the same band.
#include "engine/core/Math.h"

namespace rv::scene::arcade {

/// The arcade worlds' origin (world units).
inline constexpr Vec3 kWorldOrigin{20000.f, 0.f, 0.f};
/// The character's start, from the origin: at the height of the first gap.
inline constexpr Vec3 kCharacterStart{100.f, 38.f, 0.f};
/// The flying character's radius and body.
inline constexpr float kCharacterRadius = 9.f;
inline constexpr float kCharacterMass = 1.f;
/// Its body's gravity scale where the flight profile leaves it (world gravity 100 units/s²).
inline constexpr float kCharacterGravityScale = 7.f;

/// The one-pixel mode's picture pixel, which is also its character's size (scene units).
inline constexpr float kPixelSize = 8.f;

/// World units per local unit of a pole: the pipes' offsets, gaps and closed heights are in
/// these local units.
inline constexpr float kPoleScale = 80.f;
/// A pipe's object stands this far beyond its mouth, away from the gap (local units), so that
/// at the closed heights (0.44 and -1.77) the mouths leave 0.35 (28 units) between them.
inline constexpr float kPipeMouth = 0.93f;
inline constexpr float kPipeLength = 12.f;  ///< from the mouth outwards: nothing flies round it
inline constexpr float kPipeWidth = 0.32f;
inline constexpr float kPipeCapWidth = 0.4f, kPipeCapHeight = 0.14f;
/// The one-pixel mode's pipes in whole picture pixels: 3 wide with caps 5 by 2, so a cap
/// overhangs its pipe by one pixel on both sides (local units; the collider is the look).
inline constexpr float kPixelPipeWidth = 3.f * kPixelSize / kPoleScale;
inline constexpr float kPixelCapWidth = 5.f * kPixelSize / kPoleScale, kPixelCapHeight = 2.f * kPixelSize / kPoleScale;
inline constexpr float kScoreTriggerWidth = 0.1f, kScoreTriggerHeight = 3.f;
inline constexpr float kActivationHeight = 12.f;
inline constexpr float kCoinSize = 0.2f;

/// The town: the floor's top (world y) under the blocks, and the slabs' depth.
inline constexpr float kFloorTopLocalY = -44.f;  ///< in a block's frame (the block stands at y -25.87)
inline constexpr float kFloorDepth = 60.f;

/// Drawing order of the arcade worlds, back to front.
namespace order {
inline constexpr int kSky = -95;
inline constexpr int kClouds = -92;
inline constexpr int kFarCity = -88;
inline constexpr int kHouses = -60;
inline constexpr int kYard = -55;
inline constexpr int kPipes = -20;
inline constexpr int kFloor = -10;
inline constexpr int kTrail = 5;
inline constexpr int kCharacter = 10;
inline constexpr int kEffects = 30;
inline constexpr int kMessage = 35;
}  // namespace order

}  // namespace rv::scene::arcade
