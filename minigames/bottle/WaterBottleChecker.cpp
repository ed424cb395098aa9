/*
 * Applies the level comparison of the bottle's own collision handler to trigger contacts: at level
 * 5, platform 6 sets the touched state and platform 5 loses.
 */
#include "minigames/bottle/WaterBottleChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/bottle/WaterBottle.h"
#include "shell/RunReport.h"

void WaterBottleChecker::OnTriggerEnter2D(rv::Collider2D& other) {
  const auto* platform = other.gameObject()->GetComponent<PlatformObject>();
  WaterBottle* bottle = WaterBottle::Instance();
  if (!platform || !bottle) return;
  // The same choice as the bottle's private report(), so both write to one run.
  RunReport* report = bottle->m_report ? bottle->m_report : RunReport::Current();
  if (!report) return;
  if (report->GetLevel() < platform->currentNumber) {
    bottle->isFlipped = WaterBottle::kTouched;
    rv::log::Debug("Flip 2 Checker");
  } else {
    report->Die();
    rv::log::Debug("Flip 0 CHecker");
  }
}
