#pragma once
// Where each basketball mode is played from, and how the camera frames it: the authored
// scene data of the modes, in play units (see scene/basketball/PlayView.h: the hoop roots near
// x = 123, the floor's surface at y = -80, the ball 10 units in radius). Spots were tuned with
// `rimvale --check-shots` so that from every spot, row and level the scoring hold times form a
// window of at least 3 frames centred between 0.3 s and 1.5 s of hold.
#include <cstdint>

#include "engine/core/Math.h"
#include "shell/CameraStats.h"

namespace rv::scene::modes {

/// Mode positions in the game scene's list (part of the game's rules).
inline constexpr int32_t kLevelMode = 0;
inline constexpr int32_t kShootOut = 1;
inline constexpr int32_t kShooterMode = 2;
inline constexpr int32_t kThreePointShootOut = 3;
inline constexpr int32_t kHalfCourt = 4;
inline constexpr int32_t kFullCourt = 5;
inline constexpr int32_t kStepBack = 6;
inline constexpr int32_t kAccuracyCourt = 7;
inline constexpr int32_t kModeCount = 8;

/// Held-ball height of the spots that are not on the floor (the level mode's is fixed at
/// -68.8, on the floor).
inline constexpr float kHandY = -50.f;

inline constexpr Vec3 kShootOutSpot{-60.f, kHandY, 0};
inline constexpr Vec3 kThreePointSpot{-150.f, kHandY, 0};
inline constexpr Vec3 kHalfCourtSpot{-100.f, kHandY, 0};
inline constexpr Vec3 kFullCourtSpot{-140.f, kHandY, 0};
/// The step-back spot at rest; it glides between x and x - 60, and a throw from beyond local
/// x -80 is worth 2.
inline constexpr Vec3 kStepBackSpot{-50.f, kHandY, 0};
inline constexpr Vec3 kAccuracySpot{-20.f, kHandY, 0};
/// The table mode's spot: the table sets its x per row.
inline constexpr Vec3 kShooterSpot{-60.f, kHandY, 0};
/// The level mode's spot before the first level is placed.
inline constexpr Vec3 kLevelSpot{-60.f, -68.8f, 0};
/// Rack of the timed modes, relative to their spot.
inline constexpr Vec3 kRackOffset{-30.f, -20.f, 0};

/// The reference framing of the play view (PlayView.h), and the level mode's camera
/// settings (the table's "Camera" column indexes them).
inline constexpr CameraStats kReferenceCamera{{0.f, 153.f, -10.f}, {0, 0, 0}, 300.f, 0.3f, 1000.f};
inline constexpr CameraStats kWideCamera{{-10.f, 165.f, -10.f}, {0, 0, 0}, 320.f, 0.3f, 1000.f};
inline constexpr CameraStats kHighCamera{{0.f, 185.f, -10.f}, {0, 0, 0}, 330.f, 0.3f, 1000.f};

/// Camera of each mode position.
inline constexpr CameraStats kModeCameras[kModeCount] = {
    kReferenceCamera,                                   // level mode (its levels choose)
    kReferenceCamera,                                   // shoot-out
    kReferenceCamera,                                   // table mode
    {{-15.f, 160.f, -10.f}, {0, 0, 0}, 310.f, 0.3f, 1000.f},  // three-point shoot-out
    kReferenceCamera,                                   // half court
    {{-15.f, 165.f, -10.f}, {0, 0, 0}, 315.f, 0.3f, 1000.f},  // full court
    kReferenceCamera,                                   // step-back
    kReferenceCamera,                                   // accuracy court
};

/// The accuracy court's basket scale (its root keeps the scale the scene gives it).
inline constexpr float kAccuracyBasketScale = 100.f;

}  // namespace rv::scene::modes
