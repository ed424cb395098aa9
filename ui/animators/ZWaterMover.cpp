/*
 * Draws a speed at Start, then moves and wraps the strip each frame.
 */
#include "ui/animators/ZWaterMover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void ZWaterMover::Start() { currentSpeed = engine().random().Range(kMinSpeed, kMaxSpeed); }

void ZWaterMover::Update() {
  rv::Transform& t = gameObject()->transform();
  rv::Vec3 p = t.localPosition();
  p.x -= currentSpeed * engine().time().deltaTime;
  // Adding the wrap distance keeps the overshoot: -11.01 becomes 8.99.
  if (p.x <= kWrapAt) p.x += kWrapBy;
  t.SetLocalPosition(p);
}
