/*
 * Counts baskets from trigger entries, using the ball's own m_tag to remember the zone passed
 * first. OnTriggerEnter2D checks the order and ScoreAt pays by mode, reading the ball's clean flag
 * and, in timed modes, the shared streak.
 */
#include "basketball/WaterBottleScoreChecker.h"

#include "basketball/ParticleShootManager.h"
#include "basketball/SBBall.h"
#include "basketball/ShootOutStreak.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "foundation/ModePosition.h"
#include "shell/RunReport.h"

using namespace rv::game;

void WaterBottleScoreChecker::OnTriggerEnter2D(rv::Collider2D& other) {
  rv::GameObject* o = other.gameObject();
  if (!o->CompareTag("BALL")) return;
  SBBall* ball = o->GetComponent<SBBall>();
  // The collider that entered may sit on a child of the ball object.
  if (!ball) ball = o->GetComponentInParent<SBBall>();
  if (!ball || !ball->m_IsStillAlive) return;
  if (ball->m_tag.empty()) {
    // The first zone entered leaves its tag on the ball; if that is not the entrance, the test
    // below rejects every later entry.
    ball->m_tag = gameObject()->tag();
    return;
  }
  if (ball->m_tag != "Entrance") return;
  ball->m_tag = "Exit";
  ScoreAt(ball->m_isRingless);
  // Tells the ball's Die that this shot is no miss.
  ball->m_DidScore = true;
}

void WaterBottleScoreChecker::ScoreAt(bool ringless) {
  RunReport* r = RunReport::Current();
  ParticleShootManager* fx = ParticleShootManager::Instance();
  if (!r || !fx) return;
  const int32_t v = ringless && !r->IsLevelBased() ? 3 : 1;
  const rv::Vec3 p = transform().position() + SBBall::kScoreEffectOffset;
  switch (r->GetCurrentMode()) {
    case kLevelMode:
      fx->EnableRinglessParticle(p, 0, false);
      fx->EnableCameraParticle();
      r->Score(1, true);
      break;
    case kShootOut:
    case kThreePointShootOut: {
      ShootOutStreak* mode = ShootOutStreak::Live(r->GetCurrentMode() == kShootOut ? ShootOutStreak::Kind::ShootOut
                                                                                  : ShootOutStreak::Kind::ThreePoint);
      if (!mode || mode->m_timerVal <= 0.f) break;
      // Copied before the streak is raised, so the points and the number shown agree.
      const int32_t s = mode->m_scoreIncrementor;
      r->Score(s, mode->m_isGameStarted);
      fx->ShowIncrementingParticle(p, s, false);
      if (s <= 2) mode->m_scoreIncrementor += 1;
      break;
    }
    case kShooterMode:
    case kHalfCourt:
      r->Score(v, true);
      fx->ShowParticle(v == 3 ? ParticleTypeEnum::ShootOut_Ringless : ParticleTypeEnum::ShootOut_Normal, p);
      break;
    default:
      break;
  }
}
