#include "minigames/bottle/BottleThrow.h"

#include <algorithm>
#include <cmath>

float BottleThrow::Strength(float seconds) { return std::clamp(seconds / kChargeSeconds, 0.f, 1.f); }

rv::Vec2 BottleThrow::Velocity(float strength, float direction) {
  const float speed = kMinSpeed + (kMaxSpeed - kMinSpeed) * std::clamp(strength, 0.f, 1.f);
  const float a = kLaunchAngle * 3.14159265f / 180.f;
  return {std::cos(a) * speed * (direction < 0.f ? -1.f : 1.f), std::sin(a) * speed};
}

float BottleThrow::FallTime(float vy, float drop) {
  // y(t) = vy t − g t²/2 = −drop
  const float disc = vy * vy + 2.f * kGravity * drop;
  if (disc <= 0.f) return 2.f * std::max(vy, 0.f) / kGravity;
  return (vy + std::sqrt(disc)) / kGravity;
}

float BottleThrow::Spin(rv::Vec2 velocity, float drop, float direction) {
  const float t = std::max(FallTime(velocity.y, drop), kFixedStep);
  // Box2D damps the spin once a step: ω ← ω / (1 + h k), then turns by h ω. Over n steps the
  // turn is ω0 h r (1 − rⁿ) / (1 − r) with r = 1 / (1 + h k).
  const float h = kFixedStep;
  const float r = 1.f / (1.f + h * kAngularDrag);
  const float n = t / h;
  const float turnPerOmega = h * r * (1.f - std::pow(r, n)) / (1.f - r);
  const float omega = 360.f / turnPerOmega;
  return direction < 0.f ? omega : -omega;
}
