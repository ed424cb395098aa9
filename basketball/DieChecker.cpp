/*
 * Turns a touch by an unscored ball into a miss for the current report; without a report the
 * contact has no effect.
 */
#include "basketball/DieChecker.h"

#include "basketball/SBBall.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "shell/RunReport.h"

void DieChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (!c.CompareTag("BALL") || !c.gameObject) return;
  const SBBall* ball = c.gameObject->GetComponent<SBBall>();
  if (!ball || ball->m_DidScore) return;
  if (RunReport* report = RunReport::Current()) report->Die();
}
