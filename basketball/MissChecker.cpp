/*
 * Deactivates arrows that reach this object; a solid hit also reports a miss, a trigger entry does
 * not.
 */
#include "basketball/MissChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "shell/RunReport.h"

void MissChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (!c.CompareTag("Arrow") || !c.gameObject) return;
  // Done first, so the arrow goes even without a report.
  c.gameObject->SetActive(false);
  if (RunReport* report = RunReport::Current()) report->Die();
}

void MissChecker::OnTriggerEnter2D(rv::Collider2D& other) {
  if (other.gameObject()->CompareTag("Arrow")) other.gameObject()->SetActive(false);
}
