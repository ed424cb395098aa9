#include "basketball/modes/CourtShotMode.h"

#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "basketball/modes/ModeSupport.h"
#include "basketball/modes/RunStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "shell/RunReport.h"

void CourtShotMode::Gamescene_Setuplevel(bool hardreset) {
  (void)hardreset;
  modes::PlaceMainHoop(hoopPosition_, hoopScale_);
  UpdateCamera(CameraStats);
  GetNewBall();
  m_gameStarted = false;
  press_.Clear();
  m_eState = kWaiting;
}

void CourtShotMode::Gamescene_Continue() {
  GetNewBall();
  m_gameStarted = true;  // the run's score stands
  press_.Clear();
  m_eState = kWaiting;
}

void CourtShotMode::Gamescene_Unloadlevel() { gameObject()->SetActive(false); }

void CourtShotMode::GetNewBall() {
  m_templateBallName = modes::BallTemplateName(report(), m_templateBallName);
  m_curBall = modes::TakeBallOnto(report(), m_templateBallName, m_spawnPoint, false);
}

void CourtShotMode::Controls() {
  // A press made while the next ball was not on the spot charges it once it is.
  const bool late = press_.Due(*this, m_curBall && m_eState == kWaiting);
  if (!late && (!PointerActsOnPlay() || !m_curBall)) return;
  const rv::Input& in = engine().input();
  if (late || (in.GetPointerDown() && m_eState == kWaiting)) {
    m_curBall->AnimateBall(1.f);
    m_currentDeltaTime = modes::Now();
    m_eState = kCharging;
  }
  // A release in the press's own frame (a quick click) throws at once, with no hold.
  if (!late && in.GetPointerUp() && m_eState == kCharging) {
    const float hold = static_cast<float>(modes::Now() - m_currentDeltaTime);
    m_curBall->ShootBall(force_ * hold);
    m_curBall = nullptr;
    m_eState = kWaiting;
  }
}

void CourtShotMode::Gamescene_Score() {
  GetNewBall();
  if (BoardManager* hoop = BoardManager::Instance()) hoop->AnimateNet();
  if (RunReport* scene = report()) scene->PostScoreToLeaderboards();
}

void CourtShotMode::GameStart() { modes::StartRunScore(report(), m_gameStarted, m_textScoreBanner); }
