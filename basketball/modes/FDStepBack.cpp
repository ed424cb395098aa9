/*
 * Runs a hold-to-throw game in which the shooter keeps sliding along the floor. Set-up starts the
 * ping-pong glide on the spot and takes a ball, and each update moves the held ball to the spot
 * before Controls() reads the pointer. m_eState gates the input: a press starts a charge only in
 * IDLE, a release throws only in CHARGE, and SHOOT lasts until a basket, a continue or a new
 * set-up brings IDLE and another ball.
 */
#include "basketball/modes/FDStepBack.h"

#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "basketball/modes/ModeSupport.h"
#include "basketball/modes/RunStart.h"
#include "basketball/modes/ShotAngle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZObjectMgr.h"
#include "shell/RunReport.h"

FDStepBack::FDStepBack() {
  for (const ShotAngle& a : ShotAngles()) m_listOfShotAngle.push_back(a.strength);
}

void FDStepBack::Awake() {
  instance = this;
  Publish(this);
  // Recorded before any glide has moved the spot. Set-up returns to this position, so repeated
  // runs don't shift the range of the glide.
  if (m_spawnPoint) spawnPointOrigPos = m_spawnPoint->transform().localPosition();
}

void FDStepBack::OnDestroy() {
  // Each registration is withdrawn only while it still names this object, so an instance that has
  // since taken over stays registered.
  if (instance == this) instance = nullptr;
  if (Live() == this) Publish(nullptr);
}

void FDStepBack::Gamescene_Setuplevel(bool hardreset) {
  (void)hardreset;
  modes::PlaceMainHoop(kHoopPosition, kHoopScale);
  UpdateCamera(CameraStats);
  GetNewBall();
  m_gameStarted = false;
  press_.Clear();
  if (m_spawnPoint) {
    rv::TweenSystem& tweens = engine().tweens();
    m_spawnPoint->transform().SetLocalPosition(spawnPointOrigPos);
    // Must come before MoveLocalX, or it would cancel the new glide as well. Without it, a second
    // set-up would leave two tweens pulling at the same x.
    tweens.CancelAll(m_spawnPoint);
    tweens.MoveLocalX(m_spawnPoint, spawnPointOrigPos.x - kGlideBack, kGlideLeg)
        .SetEase(rv::Ease::InOutSine)
        .SetLoopPingPong();
  }
  m_eState = FDZaviraEnum::IDLE;
}

void FDStepBack::Gamescene_Continue() {
  GetNewBall();
  m_gameStarted = true;  // the run's score stands
  press_.Clear();
  m_eState = FDZaviraEnum::IDLE;
}

void FDStepBack::Gamescene_Unloadlevel() {
  gameObject()->SetActive(false);
  engine().tweens().CancelAll(gameObject());
  if (m_curBall) m_curBall->ResetBall();
}

void FDStepBack::GetNewBall() {
  m_templateBallName = modes::BallTemplateName(report(), m_templateBallName);
  m_curBall = modes::TakeBallOnto(report(), m_templateBallName, m_spawnPoint, true);
}

void FDStepBack::Gamescene_Update() {
  // The held ball rides with the gliding shooter (the charge's sink tween still sets its y).
  if (m_curBall && m_spawnPoint) {
    const rv::Vec3 spot = m_spawnPoint->transform().position();
    rv::Transform& t = m_curBall->transform();
    t.SetPosition({spot.x, spot.y, t.position().z});
  }
  Controls();
}

void FDStepBack::Controls() {
  // A press made while the next ball was not on the spot charges it once it is.
  const bool late = press_.Due(*this, m_curBall && m_eState == FDZaviraEnum::IDLE);
  // A kept press skips this test because KeptPress checked it against the buttons when it came
  // down. Due() runs ahead of the return so that it sees presses and releases in every frame.
  if (!late && !PointerActsOnPlay()) return;
  const rv::Input& in = engine().input();
  if (late || (in.GetPointerDown() && m_eState == FDZaviraEnum::IDLE)) {
    if (m_curBall) m_curBall->AnimateBall(1.f);
    // Holds the moment the charge began, not a difference. For a kept press that is now, so the
    // time spent waiting for the ball adds no force.
    m_currentDeltaTime = modes::Now();
    m_eState = FDZaviraEnum::CHARGE;
  }
  // A release in the press's own frame (a quick click) throws at once, with no hold.
  if (!late && in.GetPointerUp() && m_eState == FDZaviraEnum::CHARGE) {
    const float hold = static_cast<float>(modes::Now() - m_currentDeltaTime);
    if (m_curBall) {
      const float x = m_spawnPoint ? m_spawnPoint->transform().localPosition().x : 0.f;
      // The worth is fixed at the throw, because the spot glides on while the ball flies. Exactly
      // -80 still counts 1; -80.5 counts 2.
      m_curBall->preDefinedScore = x < kLineX ? 2 : 1;
      // Force grows linearly with the hold and has no cap here: 0.5 s gives (28000, 70000).
      m_curBall->ShootBall(kForcePerSecond * hold);
      // Letting go of the pointer stops Gamescene_Update from dragging the thrown ball along with
      // the spot.
      m_curBall = nullptr;
    }
    m_eState = FDZaviraEnum::SHOOT;
  }
}

void FDStepBack::Gamescene_Score() {
  modes::AfterBasket(*this, kNextBallWait, [this] { DelayLoadLevel(); });
}

void FDStepBack::DelayLoadLevel() {
  ZObjectMgr::Instance()->ResetAll();
  m_eState = FDZaviraEnum::IDLE;
  GetNewBall();
}

void FDStepBack::GameStart() { modes::StartRunScore(report(), m_gameStarted, m_textScoreBanner); }

void FDStepBack::UpdateBoardScale(float p_scale) {
  if (BoardManager* hoop = BoardManager::Instance()) hoop->transform().SetLocalScale({p_scale, p_scale, p_scale});
}
