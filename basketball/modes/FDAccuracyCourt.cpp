/*
 * Runs a hold-and-release throw at a drifting basket. Set-up or continue puts a ball on the spot;
 * a press squashes it and a release throws it with force proportional to the hold. The thrown ball
 * passes from m_curBall to m_prevBall, where ReportOutcome watches it until it scores or dies. No
 * throw is possible until Gamescene_Score or a new set-up or continue takes the next ball.
 */
#include "basketball/modes/FDAccuracyCourt.h"

#include "basketball/BoardManager.h"
#include "basketball/ParticleShootManager.h"
#include "basketball/SBBall.h"
#include "basketball/modes/ModeSupport.h"
#include "basketball/modes/RunStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZObjectMgr.h"
#include "shell/RunReport.h"

namespace {
void Show(rv::GameObject* obj, bool on) {
  if (obj && obj->activeSelf() != on) obj->SetActive(on);
}
SBBall* BallOf(rv::GameObject* obj) { return obj ? obj->GetComponent<SBBall>() : nullptr; }
}  // namespace

void FDAccuracyCourt::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The drifting basket has a BoardManager too, so the instance may be that one; the comparison
// keeps this from hiding the mode's own basket.
void FDAccuracyCourt::ShowSharedHoop(bool on) {
  BoardManager* hoop = BoardManager::Instance();
  if (hoop && hoop->gameObject() != m_rootBasket) Show(hoop->gameObject(), on);
}

void FDAccuracyCourt::Gamescene_Setuplevel(bool hardreset) {
  (void)hardreset;
  rv::TweenSystem& tweens = engine().tweens();
  ShowSharedHoop(false);
  if (m_rootBasket) {
    rv::Transform& t = m_rootBasket->transform();
    t.SetPosition(kBasketPosition);
    t.SetEulerAngles(modes::kHoopFacing);
    // Ends the drift of an earlier set-up, which would otherwise compete with the new one.
    tweens.CancelAll(m_rootBasket);
    // Read after the basket is placed, so repeated set-ups do not shift the path. With a local z
    // of 30 the basket swings between 30 and -30.
    const float z = t.localPosition().z;
    tweens.MoveLocalZ(m_rootBasket, z - kDriftZ, kDriftLeg).SetLoopPingPong();
  }
  if (auto* fx = ParticleShootManager::Instance()) fx->DisableParticle(ParticleTypeEnum::Ground_Charge);
  m_templateBallName = modes::BallTemplateName(report(), m_templateBallName);
  if (m_textTries) Show(m_textTries->gameObject(), true);
  UpdateCamera(CameraStats);
  GetNewBall();
  // Cleared together with reported_ set, so a ball from the last run cannot score or end this one.
  m_prevBall = nullptr;
  reported_ = true;
  m_gameStarted = false;
  press_.Clear();
  m_eState = kWaiting;
}

// Basket, drift and camera stay as they are; only the ball and the throw state start afresh.
void FDAccuracyCourt::Gamescene_Continue() {
  GetNewBall();
  m_prevBall = nullptr;
  reported_ = true;
  m_gameStarted = true;  // the run's score stands
  press_.Clear();
  m_eState = kWaiting;
}

void FDAccuracyCourt::Gamescene_Unloadlevel() {
  gameObject()->SetActive(false);
  if (m_textTries) Show(m_textTries->gameObject(), false);
  // Undoes the hiding done at set-up, so the shared hoop is there again once this mode is left.
  ShowSharedHoop(true);
}

void FDAccuracyCourt::GetNewBall() {
  SBBall* ball = modes::TakeBallOnto(report(), m_templateBallName, m_spawnPoint, false);
  m_curBall = ball ? ball->gameObject() : nullptr;
  // A tween still running on a reused ball would pull it off the spot or change its size.
  if (m_curBall) engine().tweens().CancelAll(m_curBall);
}

void FDAccuracyCourt::Gamescene_Update() {
  // Comes before Controls because a throw there replaces m_prevBall and would lose an outcome not
  // yet reported.
  ReportOutcome();
  Controls();
}

void FDAccuracyCourt::Controls() {
  SBBall* ball = BallOf(m_curBall);
  // A press made while the next ball was not on the spot charges it once it is.
  const bool late = press_.Due(*this, ball && m_eState == kWaiting);
  // A late press skips the pointer test, since it belongs to an earlier frame.
  if (!ball || (!late && !PointerActsOnPlay())) return;  // a press on a control is not a throw
  const rv::Input& in = engine().input();
  ParticleShootManager* fx = ParticleShootManager::Instance();
  if (late || (in.GetPointerDown() && m_eState == kWaiting)) {
    AnimateBall();
    m_currentDeltaTime = modes::Now();
    m_eState = kCharging;
    if (fx) fx->ShowParticle(ParticleTypeEnum::Ground_Charge, ball->transform().position() - kGlowOffset);
  }
  // A release in the press's own frame (a quick click) throws at once, with no hold.
  if (!late && in.GetPointerUp() && m_eState == kCharging) {
    // The hold in seconds scales kForcePerSecond: 0.5 s gives a force of (15000, 70000).
    ShootBall(static_cast<float>(modes::Now() - m_currentDeltaTime));
    m_eState = kWaiting;
    if (fx) fx->DisableParticle(ParticleTypeEnum::Ground_Charge);
  }
}

void FDAccuracyCourt::AnimateBall() {
  SBBall* ball = BallOf(m_curBall);
  if (!ball) return;
  ball->ResetBall();
  rv::TweenSystem& tweens = engine().tweens();
  rv::Transform& t = m_curBall->transform();
  tweens.Move(m_curBall, t.localPosition() + kChargeMove, kChargeSeconds);
  tweens.Scale(m_curBall, kChargeScale, kChargeSeconds);
  tweens.RotateZ(m_curBall, kChargeTilt, 0.01f);
}

void FDAccuracyCourt::ShootBall(float p_shotStrength) {
  SBBall* ball = BallOf(m_curBall);
  if (!ball) return;
  rv::TweenSystem& tweens = engine().tweens();
  // A hold shorter than kChargeSeconds leaves the squash running; it must stop before the ball is
  // scaled back to full size.
  tweens.CancelAll(m_curBall);
  tweens.Scale(m_curBall, kThrowScale, kThrowScaleSeconds);
  if (rv::Rigidbody2D* rb = ball->m_rigidbody) {
    // Must precede the force and torque, which act only on a dynamic body.
    rb->SetBodyType(rv::BodyType::Dynamic);
    rb->AddForce(kForcePerSecond * p_shotStrength, rv::ForceMode::Force);
    rb->AddTorque(static_cast<float>(engine().random().Range(-kTorqueRange, kTorqueRange)), rv::ForceMode::Force);
  }
  // Emptying m_curBall blocks further throws, and clearing reported_ below makes ReportOutcome
  // start watching this ball.
  m_prevBall = m_curBall;
  m_curBall = nullptr;
  reported_ = false;
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioShoot);
}

void FDAccuracyCourt::ReportOutcome() {
  RunReport* scene = report();
  if (reported_ || !scene || scene->GetCurrentMode() <= kLastReportedPosition) return;
  SBBall* ball = BallOf(m_prevBall);
  if (!ball) return;
  // The basket is tested before the miss, so a ball that scored and has since died still counts as
  // a basket.
  if (ball->m_DidScore) {
    // Set before the scene is called, so a call that leads back here cannot report the same ball
    // twice.
    reported_ = true;
    scene->Score(ball->m_isRingless ? 3 : 1, true);
  } else if (!ball->m_IsStillAlive) {
    reported_ = true;
    scene->Die();
  }
}

void FDAccuracyCourt::Gamescene_Score() {
  if (m_rootBasket)
    if (auto* basket = m_rootBasket->GetComponent<BoardManager>()) basket->AnimateNet();
  // Still the ball that scored, since GetNewBall fills only m_curBall. If it is missing, the
  // normal effect is shown.
  SBBall* thrown = BallOf(m_prevBall);
  if (auto* fx = ParticleShootManager::Instance()) {
    const rv::Vec3 at = m_rootBasket ? m_rootBasket->transform().position() : rv::Vec3{};
    fx->ShowParticle(thrown && thrown->m_isRingless ? ParticleTypeEnum::ShootOut_Ringless : ParticleTypeEnum::ShootOut_Normal,
                     at);
  }
  GetNewBall();
  if (RunReport* scene = report()) scene->AddCoins(1, false);
}

void FDAccuracyCourt::GameStart() { modes::StartRunScore(report(), m_gameStarted, m_textScoreBanner); }
