#pragma once
#include "engine/core/Math.h"

/// How a hold becomes a throw of the bottle, and the bottle's physical make-up. Lengths in
/// play units (the course's frame), times in seconds, angles in degrees.
///
/// The hold sets the strength (0 at once, 1 after kChargeSeconds, then held at 1); the
/// strength sets the speed along a fixed launch angle towards the target. The flick's spin is
/// the one that turns the bottle once by the time it comes down to the target's height at that
/// speed: a throw that reaches the target lands upright, a short or long one misses it.
struct BottleThrow {
  static constexpr float kChargeSeconds = 1.2f;
  static constexpr float kMinSpeed = 6.f;       ///< play units/s, at strength 0
  static constexpr float kMaxSpeed = 19.f;      ///< play units/s, at strength 1
  static constexpr float kLaunchAngle = 62.f;   ///< degrees above the horizontal
  static constexpr float kGravity = 25.f;       ///< play units/s² on the bottle
  /// The bottle's gravity scale (SetGravity); the course's world gravity is kGravity / this.
  static constexpr float kGravityScale = 8.f;
  /// 1/s in flight: the water running to the bottom slows the flick's spin, so a good throw
  /// comes down nearly still and upright (SetAngularDrag after SetGravity's own rule).
  static constexpr float kAngularDrag = 4.f;
  static constexpr float kFixedStep = 0.02f;    ///< s: the engine's physics step

  // The bottle.
  static constexpr rv::Vec2 kSize{0.56f, 1.6f};  ///< play units
  static constexpr float kMass = 0.5f;
  static constexpr float kFriction = 0.55f;
  static constexpr float kPlatformFriction = 0.6f;

  /// The strength of a hold of `seconds`.
  static float Strength(float seconds);
  /// The launch velocity (play units/s) of `strength` towards `direction` (+1 right, −1 left).
  static rv::Vec2 Velocity(float strength, float direction);
  /// The spin (degrees/s, negative turns clockwise) that makes one turn, top first towards
  /// `direction`, by the time a bottle launched at `velocity` comes down `drop` play units
  /// below its launch height (a target above it: negative drop), with the angular drag.
  static float Spin(rv::Vec2 velocity, float drop, float direction);
  /// Seconds until a launch at vertical speed `vy` is `drop` below its start on the way down
  /// (the apex time twice when it never gets up there).
  static float FallTime(float vy, float drop);
};
