/*
 * Drifts a layer by its speed times the frame time while started, and keeps its creation position
 * for Reset.
 */
#include "arcade/Parallex.h"

#include "engine/core/Engine.h"

void Parallex::Awake() { initialPosition = transform().position(); }

void Parallex::Reset() {
  transform().SetPosition(initialPosition);
  isMoving = false;
}

void Parallex::Update() {
  if (!isMoving) return;
  rv::Transform& t = transform();
  t.SetLocalPosition(t.localPosition() - parallaxSpeed * engine().time().deltaTime);
}
