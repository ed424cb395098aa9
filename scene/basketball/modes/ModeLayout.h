#pragma once
// Where each basketball mode is played from, and how the camera frames it: the authored
// scene data of the modes, in play units (see scene/basketball/PlayView.h: the hoop roots near
// x = 123, the floor's surface at y = -80, the ball 10 units in radius). Spots were tuned with
// `rimvale --check-shots` so that from every spot, row and level the scoring hold times form a
// window of at least 3 frames centred between 0.3 s and 1.5 s of hold.
#include <cstdint>

#include "engine/core/Math.h"
#include "foundation/ModePosition.h"
#include "shell/CameraStats.h"

namespace rv::scene::modes {

// Mode positions and names come from the game's one catalogue.
using game::kAccuracyCourt;
using game::kFullCourt;
using game::kHalfCourt;
using game::kLevelMode;
using game::kModeCount;
using game::kModeNames;
using game::kShooterMode;
using game::kShootOut;
using game::kStepBack;
using game::kThreePointShootOut;

/// Where a ball rests on the floor (the level mode's fixed spot height).
inline constexpr float kFloorY = -68.8f;
/// Held above the floor, for the flatter throws (full court, accuracy court).
inline constexpr float kChestY = -30.f;

inline constexpr Vec3 kShootOutSpot{-40.f, kFloorY, 0};
inline constexpr Vec3 kThreePointSpot{-60.f, kFloorY, 0};
inline constexpr Vec3 kHalfCourtSpot{-70.f, kFloorY, 0};
inline constexpr Vec3 kFullCourtSpot{-160.f, kChestY, 0};
/// The step-back shooter: its spot rests at local x -50 and glides to -110 (a throw from
/// beyond local x -80 is worth 2); its frame puts that glide at world x 0 … -60.
inline constexpr Vec3 kStepBackFrame{50.f, 0, 0};
inline constexpr Vec3 kStepBackSpot{-50.f, kFloorY, 0};
inline constexpr Vec3 kAccuracySpot{-20.f, kChestY, 0};
/// The table mode's spot: the table sets its x per row.
inline constexpr Vec3 kShooterSpot{-60.f, kFloorY, 0};
/// The level mode's spot before the first level is placed.
inline constexpr Vec3 kLevelSpot{-60.f, kFloorY, 0};
/// Rack of the timed modes: balls, their spacing and radius (scene units), and the gap between
/// the rack and the held ball.
inline constexpr int kRackBalls = 4;
inline constexpr float kRackSpacing = 22.f;
inline constexpr float kRackBallRadius = 10.f;
inline constexpr float kRackGap = 6.f;

/// The reference framing of the play view (PlayView.h): the title, shop and unlock screens.
/// The modes' own records are framed from their spots and hoops (ModeCameras.h).
inline constexpr CameraStats kReferenceCamera{{0.f, 153.f, -10.f}, {0, 0, 0}, 300.f, 0.3f, 1000.f};
/// Camera settings of the level mode (its table's "Camera" column indexes them).
inline constexpr int kLevelCameraCount = 3;

/// The accuracy court's basket scale (its root keeps the scale the scene gives it).
inline constexpr float kAccuracyBasketScale = 120.f;

}  // namespace rv::scene::modes
