#include "minigames/arrows/ArrowAim.h"

#include <algorithm>
#include <cmath>

namespace arrowaim {
namespace {
constexpr float kDegToRad = 3.14159265f / 180.f;
constexpr float kLeadStep = 1.f / 240.f;  // seconds between the flight times tried
}  // namespace

float Power(float speed) { return std::clamp((speed - kMinSpeed) / (kMaxSpeed - kMinSpeed), 0.f, 1.f); }

std::optional<rv::Vec2> LaunchVelocity(rv::Vec2 pressed, rv::Vec2 pointer) {
  rv::Vec2 pull{pressed.x - pointer.x, pressed.y - pointer.y};
  const float length = std::hypot(pull.x, pull.y);
  if (length < kMinPull) return std::nullopt;
  float angle = std::atan2(pull.y, pull.x);
  // A pull upwards (a shot into the ground) is turned to the nearer low edge.
  const float low = kLowestAngle * kDegToRad, high = (180.f - kLowestAngle) * kDegToRad;
  if (angle < low || angle > high) angle = (angle < -3.14159265f / 2.f || angle > high) ? high : low;
  const float share = std::min(1.f, (length - kMinPull) / (kFullPull - kMinPull));
  const float speed = kMinSpeed + (kMaxSpeed - kMinSpeed) * share;
  return rv::Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
}

rv::Vec2 PullFor(rv::Vec2 velocity) {
  const float speed = std::hypot(velocity.x, velocity.y);
  if (speed <= 0.f) return {0.f, 0.f};
  const float length = kMinPull + (kFullPull - kMinPull) * Power(speed);
  return {velocity.x / speed * length, velocity.y / speed * length};
}

rv::Vec2 ArrowAt(rv::Vec2 from, rv::Vec2 velocity, float t) {
  return {from.x + velocity.x * t, from.y + velocity.y * t - 0.5f * kGravity * t * t};
}

rv::Vec2 BirdPath::At(float t) const {
  const float x = position.x + velocity.x * t;
  const float span = high - low;
  if (span <= 0.f || velocity.y == 0.f) return {x, position.y + velocity.y * t};
  // Unfold the bob into a straight climb over a doubled span, then fold it back.
  float u = (position.y - low) + velocity.y * t;
  u = std::fmod(u, 2.f * span);
  if (u < 0.f) u += 2.f * span;
  return {x, low + (u <= span ? u : 2.f * span - u)};
}

std::optional<rv::Vec2> LeadShot(rv::Vec2 from, const BirdPath& target, rv::Vec2 aimOffset, float maxSeconds) {
  for (float t = kLeadStep; t <= maxSeconds; t += kLeadStep) {
    const rv::Vec2 at = target.At(t);
    const rv::Vec2 aim{at.x + aimOffset.x - from.x, at.y + aimOffset.y - from.y};
    // The velocity that is there at t: the gravity's drop made up for.
    const rv::Vec2 v{aim.x / t, (aim.y + 0.5f * kGravity * t * t) / t};
    const float speed = std::hypot(v.x, v.y);
    if (speed > kMaxSpeed) continue;
    if (speed < kMinSpeed) return std::nullopt;  // later meetings are slower still
    const float angle = std::atan2(v.y, v.x) / kDegToRad;
    if (angle < kLowestAngle || angle > 180.f - kLowestAngle) continue;
    return v;
  }
  return std::nullopt;
}

}  // namespace arrowaim
