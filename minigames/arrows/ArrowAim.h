#pragma once
#include <optional>

#include "engine/core/Math.h"

/// The arrow game's aim, in play units and seconds (y up): the bow is drawn by pulling the
/// finger back from where it went down, the arrow leaves the other way, faster the longer the
/// pull, and flies under the arrows' gravity. Plain values; nothing is owned.
namespace arrowaim {

constexpr float kMinPull = 0.35f;     ///< play units: a shorter pull is no shot
constexpr float kFullPull = 3.f;      ///< play units: full power from here on
constexpr float kMinSpeed = 9.f;      ///< play units/s at the shortest pull
constexpr float kMaxSpeed = 23.f;     ///< play units/s at full pull
constexpr float kGravity = 9.f;       ///< play units/s², downwards, on arrows in flight
constexpr float kLowestAngle = 4.f;   ///< degrees above the horizon a shot may point, either side

/// The arrow's launch velocity for a drag from `pressed` to `pointer`; nothing for a pull
/// shorter than kMinPull. Shots point away from the pull, never below kLowestAngle.
std::optional<rv::Vec2> LaunchVelocity(rv::Vec2 pressed, rv::Vec2 pointer);
/// The pull (pressed − pointer) that launches at `velocity` (its speed clamped to the bow's).
rv::Vec2 PullFor(rv::Vec2 velocity);
/// Share of full power a launch speed is (0 at kMinSpeed, 1 at kMaxSpeed).
float Power(float speed);
/// Where an arrow launched from `from` at `velocity` is `t` seconds later.
rv::Vec2 ArrowAt(rv::Vec2 from, rv::Vec2 velocity, float t);

/// A bird's straight flight across with a bob between two heights (it turns at each).
struct BirdPath {
  rv::Vec2 position;
  rv::Vec2 velocity;
  float low = 0.f, high = 0.f;  ///< the heights it bobs between
  /// Where it is `t` seconds from now.
  rv::Vec2 At(float t) const;
};

/// The launch velocity that meets `target` soonest from `from` (within the bow's speeds and
/// `maxSeconds` of flight), leading the bird by where it will be; nothing when no arrow can.
std::optional<rv::Vec2> LeadShot(rv::Vec2 from, const BirdPath& target, rv::Vec2 aimOffset, float maxSeconds = 1.5f);

}  // namespace arrowaim
