#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

/// How the flying character moves under one flight profile (RunReport::GetBirdType). Speeds in
/// scene units per second, turns in degrees over seconds.
struct FlightProfile {
  bool setsForward = false;  ///< replaces the body's x velocity every frame of a run
  float forwardSpeed = 0.f;
  /// What a flap does to the body's velocity.
  enum class FlapVelocity : uint8_t { Unchanged, Set, KeepX };
  FlapVelocity flap = FlapVelocity::Unchanged;
  rv::Vec2 flapVelocity{};   ///< Set: the whole velocity; KeepX: only y is used
  bool turns = false;        ///< the flap's own turn replaces the look's flip animation
  float turnDegrees = 0.f;
  float turnSeconds = 0.f;
  rv::Ease turnEase = rv::Ease::Linear;
  bool setsGravity = false;  ///< the run's set-up sets the body's gravity scale
  /// In the units the profiles were tuned in: a gravity scale of 1 pulls with
  /// kProfileGravityUnit (see FlightProfiles::BodyGravityScale).
  float gravityScale = 0.f;
};

/// The flight profiles by number (0, 1, 2, 3, 4 and 10; every other number changes nothing).
namespace FlightProfiles {
/// The gravity a profile's gravity scale of 1 stands for, scene units/s².
inline constexpr float kProfileGravityUnit = 9.81f;
/// The profile of `birdType`.
const FlightProfile& Of(int32_t birdType);
/// The body gravity scale that gives `profile`'s pull in a world whose gravity is
/// `worldGravity` units/s² (downwards, > 0).
float BodyGravityScale(const FlightProfile& profile, float worldGravity);
}  // namespace FlightProfiles
