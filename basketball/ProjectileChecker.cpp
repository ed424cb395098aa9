/*
 * Reports a miss when this object hits something tagged "Die", unless there is no report or it is
 * already in results.
 */
#include "basketball/ProjectileChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/RunReport.h"

void ProjectileChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  RunReport* report = RunReport::Current();
  if (!report || report->InResults() || !c.CompareTag("Die")) return;
  report->Die();
  // The disabled box makes no further contacts, and a kinematic body no longer falls.
  if (auto* box = gameObject()->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(false);
  if (auto* rb = gameObject()->GetComponent<rv::Rigidbody2D>()) rb->SetBodyType(rv::BodyType::Kinematic);
}
