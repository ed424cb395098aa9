#include "basketball/Ball.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/RunReport.h"

void Ball::Awake() {
  if (!m_rigidbody) m_rigidbody = gameObject()->GetComponent<rv::Rigidbody2D>();
  if (!m_collider) m_collider = gameObject()->GetComponent<rv::CircleCollider2D>();
}

void Ball::Update() {
  if (!m_rigidbody) return;
  // It only collides on the way down, so it can rise through what it will land on.
  if (m_collider) m_collider->SetEnabled(m_rigidbody->velocity().y < 0.f);
  if (m_isCurve) m_rigidbody->AddForce({kCurveForce * engine().time().deltaTime, 0.f}, rv::ForceMode::Force);
}

void Ball::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (!c.CompareTag("Die")) return;
  if (RunReport* report = RunReport::Current()) report->Die();
}
