/*
 * Adds each frame's share of the speed to the Euler angles: 90 degrees per second over 0.02 s adds
 * 1.8.
 */
#include "ui/animators/ZRotator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void ZRotator::Update() {
  rv::Transform& t = gameObject()->transform();
  const rv::Vec3 step = speed * engine().time().deltaTime;
  if (isWorld)
    t.SetEulerAngles(t.eulerAngles() + step);
  else
    t.SetLocalEulerAngles(t.localEulerAngles() + step);
}
