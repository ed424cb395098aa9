/*
 * Freezes the object's body at its first contact, clearing both velocities because a kinematic
 * body would keep moving with them.
 */
#include "minigames/battery/Cake.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void Cake::OnCollisionEnter2D(const rv::Collision2D&) {
  auto* body = gameObject()->GetComponent<rv::Rigidbody2D>();
  if (!body || body->bodyType() == rv::BodyType::Kinematic) return;
  body->SetBodyType(rv::BodyType::Kinematic);
  body->SetVelocity({0.f, 0.f});
  body->SetAngularVelocity(0.f);
}
