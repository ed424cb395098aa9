/*
 * Both kinds of contact end in Reached, which looks for a bird on the touching object or its
 * parents, since the collider may sit on a child.
 */
#include "minigames/crowd/BirdChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/crowd/Bird.h"
#include "shell/RunReport.h"

void BirdChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (c.gameObject) Reached(c.gameObject);
}

void BirdChecker::OnTriggerEnter2D(rv::Collider2D& other) { Reached(other.gameObject()); }

void BirdChecker::Reached(rv::GameObject* other) {
  Bird* bird = other->GetComponentInParent<Bird>();
  // A shot bird that falls across the line costs nothing.
  if (!bird || !bird->m_isAlive) return;
  bird->Reset();
  bird->gameObject()->SetActive(false);
  if (m_report) m_report->Die();
}
