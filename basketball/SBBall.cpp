/*
 * Runs one ball's shot from hold to fade-out. ResetBall clears the shot state, AnimateBall
 * charges, and ShootBall hands the ball to physics. FixedUpdate then feeds each step's path to
 * FollowPath, which detects baskets and ends shots that leave the court or stall, while floor
 * contacts end them through OnCollisionEnter2D. Both endings call Die before clearing
 * m_IsStillAlive, because Die reads that flag. m_tag, m_isRingless and m_DidScore carry the shot's
 * history between these callbacks, so ResetBall has to run before the ball is thrown again.
 */
#include "basketball/SBBall.h"

#include <algorithm>

#include "basketball/BasketLine.h"
#include "basketball/BoardManager.h"
#include "basketball/ParticleShootManager.h"
#include "basketball/ShootOutStreak.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ModePosition.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZObjectMgr.h"
#include "shell/RunReport.h"

namespace {
// The ball scores by mode position.
using rv::game::kFullCourt;
using rv::game::kHalfCourt;
using rv::game::kLevelMode;
using rv::game::kShooterMode;
using rv::game::kShootOut;
using rv::game::kStepBack;
using rv::game::kThreePointShootOut;

const char kShadowPool[] = "BallShadow";

// May be null, so callers test it; ModePosition then gives -1, which lands in the default case of
// the mode switches.
RunReport* Scene() { return RunReport::Current(); }
int32_t ModePosition() { return Scene() ? Scene()->GetCurrentMode() : -1; }
}  // namespace

void SBBall::Awake() {
  rv::GameObject& obj = *gameObject();
  // Only references the scene data left empty are looked up; one that is still null afterwards is
  // tolerated by the checks at each use.
  if (!m_rigidbody) m_rigidbody = obj.GetComponent<rv::Rigidbody2D>();
  if (!m_collider) m_collider = obj.GetComponent<rv::CircleCollider2D>();
  if (!m_trail) m_trail = obj.GetComponent<rv::TrailRenderer>();
}

// ---- looks ---------------------------------------------------------------------------------

void SBBall::EnableBall(int32_t p_ball) {
  m_activeBall = p_ball;
  // All looks go off before one goes on, so an index outside the list leaves the ball with no
  // visible look and the trail with its former colours.
  for (BallType& t : m_listOfBallTypes)
    if (t.Obj) t.Obj->SetActive(false);
  if (p_ball >= 0 && p_ball < BallTypeCount()) {
    const BallType& t = m_listOfBallTypes[static_cast<size_t>(p_ball)];
    if (t.Obj) t.Obj->SetActive(true);
    if (m_trail) {
      m_trail->startColor = t.trailStart;
      m_trail->endColor = t.trailEnd;
    }
  } else {
    rv::log::Warn("SBBall: look {} is outside the {} ball types", p_ball, BallTypeCount());
  }
  if (!m_isProps) m_fakeShadow = ZObjectMgr::Instance()->Spawn3D(kShadowPool, {0, 0, 0});
}

const BallType& SBBall::GetActiveBall() const {
  // The shop keeps the selection inside the list; a stray index shows the first look.
  if (m_activeBall >= 0 && m_activeBall < BallTypeCount()) return m_listOfBallTypes[static_cast<size_t>(m_activeBall)];
  // Static, so the returned reference stays valid after the call even when the list is empty.
  static const BallType kNone{};
  return m_listOfBallTypes.empty() ? kNone : m_listOfBallTypes.front();
}

// ---- held, charging, thrown ------------------------------------------------------------------

void SBBall::SetTrail(bool on) {
  if (!m_trail) return;
  // Old points are dropped before emission starts, otherwise the new streak would join up with the
  // previous flight.
  if (on) m_trail->Clear();
  m_trail->emitting = on;
}

void SBBall::ResetBall() {
  rv::Engine& e = engine();
  if (m_isProps && m_fakeShadow) m_fakeShadow->SetActive(false);
  // Stops a fade or squash still running from the previous use, so that it cannot go on scaling a
  // ball that is held again.
  e.tweens().CancelAll(gameObject());
  ParticleShootManager::Instance()->DisableParticle(ParticleTypeEnum::Ground_Charge);
  ZAudioMgr::Instance()->StopSFX(m_audioCharge);

  // Has to be set before GetActiveBall is called below, which picks the bounce sounds by this
  // index.
  m_activeBall = Scene() ? Scene()->GetCurrentSelectedBird() : 0;

  SetTrail(false);
  if (m_trail) {
    m_trail->Clear();
    m_trail->startWidth = kTrailStartWidth;
  }
  if (m_rigidbody) {
    m_rigidbody->SetBodyType(rv::BodyType::Kinematic);
    m_rigidbody->SetVelocity({0, 0});
    m_rigidbody->SetAngularVelocity(0);
  }
  transform().SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalScale({kHeldScale, kHeldScale, kHeldScale});

  m_listAudioBall = GetActiveBall().AudioList;
  m_isRingless = true;
  m_DidScore = false;
  m_IsStillAlive = true;
  m_tag.clear();
  // The next flight starts without a previous centre, so the jump back to the hand is never read
  // as a path through a hoop.
  tracking_ = false;
  fromBelow_ = false;
  restSeconds_ = 0.f;
}

void SBBall::AnimateBall(float p_curSensistivity) {
  ResetBall();
  ParticleShootManager* fx = ParticleShootManager::Instance();
  fx->EnableParticle(fx->m_chargedParticle, transform().position() - kChargeGlowOffset);
  ZAudioMgr::Instance()->PlaySFXVolume(m_audioCharge, kChargeVolume);

  // A sensitivity of zero or below cannot shorten the squash: it takes the cap.
  const float d = p_curSensistivity > 0.f ? std::min(kChargeSeconds / p_curSensistivity, kMaxChargeSeconds)
                                          : kMaxChargeSeconds;
  rv::TweenSystem& tw = engine().tweens();
  tw.Scale(gameObject(), kChargeScale, d);
  // The target is relative to the current local y, which ResetBall leaves alone, so the ball must
  // already sit on its spot.
  tw.MoveLocalY(gameObject(), transform().localPosition().y - kChargeSink, d);
}

void SBBall::ShootBall(rv::Vec2 p_force) {
  rv::Engine& e = engine();
  // Detaching keeps the world position, so the ball starts from where it was held and no longer
  // moves with its holder.
  gameObject()->SetParent(nullptr, true);
  ZAudioMgr::Instance()->StopSFX(m_audioCharge);
  ParticleShootManager::Instance()->DisableParticle(ParticleTypeEnum::Ground_Charge);
  // Ends the squash and sink before the unsquash is queued; cancelling afterwards would remove the
  // unsquash too.
  e.tweens().CancelAll(gameObject());
  e.tweens().Scale(gameObject(), {kHeldScale, kHeldScale, kHeldScale}, kUnsquashSeconds);
  if (m_rigidbody) {
    // The body must be dynamic before the force and torque are added, since a kinematic body does
    // not respond to them.
    m_rigidbody->SetBodyType(rv::BodyType::Dynamic);
    m_rigidbody->AddForce(p_force, rv::ForceMode::Force);
    m_rigidbody->AddTorque(static_cast<float>(e.random().Range(-kTorqueRange, kTorqueRange)), rv::ForceMode::Force);
  }
  SetTrail(true);
  ZAudioMgr::Instance()->PlaySFX(m_audioShoot);
}

// ---- every frame -----------------------------------------------------------------------------

void SBBall::Update() {
  if (m_isProps || !m_fakeShadow) return;
  rv::Transform& shadow = m_fakeShadow->transform();
  const rv::Vec3 s = shadow.position();
  // Only x follows the ball; the shadow keeps its own height and depth, so it slides along the
  // floor while the ball rises.
  shadow.SetPosition({transform().position().x, s.y, s.z});
}

void SBBall::OnDisable() { m_IsStillAlive = false; }

// ---- basket detection and scoring ---------------------------------------------------------------

void SBBall::FixedUpdate() {
  if (m_isProps || !m_rigidbody) return;
  // A held ball is moved by its holder or by tweens, not by flight. The first dynamic step
  // therefore only records a centre, and paths are judged from the second step on.
  if (m_rigidbody->bodyType() != rv::BodyType::Dynamic) {
    tracking_ = false;
    return;
  }
  const rv::Vec3 p = transform().position();
  const rv::Vec2 at{p.x, p.y};
  if (tracking_) FollowPath(lastCentre_, at);
  lastCentre_ = at;
  tracking_ = true;
}

void SBBall::FollowPath(rv::Vec2 from, rv::Vec2 to) {
  if (m_tag != "EXIT") {
    // A rising path can only cross a line upwards and a falling one only downwards, so each
    // step reads only the lines it can cross.
    const bool rising = to.y > from.y, falling = to.y < from.y;
    for (BoardManager* hoop : BoardManager::Live()) {
      // Only a ball that has not yet passed an entrance can be marked here, so one that drops in
      // and bounces up again inside the net can still score.
      if (rising && m_tag.empty()) {
        const std::optional<BasketLine> exit = BasketLine::Of(hoop->m_objExitNet);
        if (exit && exit->CrossedUp(from, to)) fromBelow_ = true;
      }
      // The mark holds for every hoop and lasts until ResetBall clears it.
      if (fromBelow_ || !falling) continue;
      // Entrance then exit, on the same path if the ball is fast enough to cross both.
      if (m_tag.empty()) {
        const std::optional<BasketLine> entrance = BasketLine::Of(hoop->m_objEnterNet);
        if (entrance && entrance->CrossedDown(from, to)) m_tag = "Entrance";
      }
      // Reads the tag again rather than using an else, so an entrance crossed in this same step
      // counts at once. A ball that has already touched the floor cannot score.
      if (m_tag == "Entrance" && m_IsStillAlive) {
        const std::optional<BasketLine> exit = BasketLine::Of(hoop->m_objExitNet);
        if (exit && exit->CrossedDown(from, to)) {
          Score();
          break;
        }
      }
    }
  }
  if (!m_IsStillAlive) return;
  if (!m_playArea.Contains(to)) {
    EndShot();
    return;
  }
  const float dt = engine().time().deltaTime;
  const rv::Vec2 v = m_rigidbody->velocity();
  // Compares squared speeds, which avoids a square root: velocity (3, 3) gives 18, below 25, and
  // counts as rest. One faster step sets the timer back to zero.
  restSeconds_ = v.x * v.x + v.y * v.y < kRestSpeed * kRestSpeed ? restSeconds_ + dt : 0.f;
  if (restSeconds_ >= kRestSeconds) EndShot();
}

void SBBall::EndShot() {
  // Die has to see m_IsStillAlive still true, or a timed mode's streak would survive the miss. For
  // a ball that has scored, Die reports nothing and only the fade-out follows.
  Die();
  if (m_IsStillAlive) StartFadeOut();
  m_IsStillAlive = false;
}

void SBBall::Score() {
  // Closes basket detection in FollowPath until the next ResetBall, so one throw scores at most
  // once.
  m_tag = "EXIT";
  const bool levelBased = Scene() && Scene()->IsLevelBased();
  // A clean basket is worth 3 in an endless mode and 1 in a level-based one; after a ring or board
  // contact it is 1 in both.
  const int32_t v = (m_isRingless && !levelBased) ? 3 : 1;
  switch (ModePosition()) {
    case kLevelMode: ScoreEffect1(); break;
    case kShootOut: ScoreEffect2(); break;
    case kShooterMode: ScoreEffect3(v); break;
    case kThreePointShootOut: ScoreEffect4(v); break;
    case kHalfCourt: ScoreEffect5(v); break;
    // Full court pays 3 for a clean basket even when the scene is level based, unlike the modes
    // that use v.
    case kFullCourt: ScoreEffect6(m_isRingless ? 3 : 1); break;
    case kStepBack: ScoreEffect7(v); break;
    default: break;  // modes after position 6 score nothing through the ball
  }
  m_DidScore = true;
}

void SBBall::ScoreEffect1() {
  const rv::Vec3 p = transform().position() + kScoreEffectOffset;
  ParticleShootManager* fx = ParticleShootManager::Instance();
  fx->EnableRinglessParticle(p, 0, false);
  fx->EnableCameraParticle();
  if (Scene()) Scene()->Score(1, true);
}

void SBBall::ScoreEffect2() { StreakScore(kShootOut); }

// Also serves half court and full court. The effect follows the points, not the contact, so a
// clean basket worth 1 shows the normal one.
void SBBall::ScoreEffect3(int32_t p_score) {
  const rv::Vec3 p = transform().position() + kScoreEffectOffset;
  if (Scene()) Scene()->Score(p_score, true);
  ParticleShootManager::Instance()->ShowParticle(
      p_score == 3 ? ParticleTypeEnum::ShootOut_Ringless : ParticleTypeEnum::ShootOut_Normal, p);
}

void SBBall::ScoreEffect4(int32_t p_score) {
  (void)p_score;  // the streak decides the value
  StreakScore(kThreePointShootOut);
}

void SBBall::ScoreEffect5(int32_t p_score) { ScoreEffect3(p_score); }

void SBBall::ScoreEffect6(int32_t p_score) { ScoreEffect3(p_score); }

void SBBall::ScoreEffect7(int32_t p_score) {
  (void)p_score;  // the step-back mode set the value at the throw
  const rv::Vec3 p = transform().position() + kScoreEffectOffset;
  if (Scene()) Scene()->Score(preDefinedScore, true);
  ParticleShootManager::Instance()->ShowIncrementingParticle(p, preDefinedScore, false);
}

void SBBall::StreakScore(int32_t modePosition) {
  ShootOutStreak* mode = ShootOutStreak::Live(modePosition == kShootOut ? ShootOutStreak::Kind::ShootOut
                                                                         : ShootOutStreak::Kind::ThreePoint);
  if (!mode) {
    rv::log::Warn("SBBall: basket in timed mode {} without its live mode", modePosition);
    return;
  }
  const rv::Vec3 p = transform().position() + kScoreEffectOffset;
  // A ball thrown in time may drop after the clock has run out; it still scores and is shown as a
  // buzzer basket.
  const bool buzzer = mode->m_timerVal <= 0.f;
  const int32_t s = mode->m_scoreIncrementor;
  // The basket that starts the clock does not move the best score; a buzzer basket may.
  if (Scene()) Scene()->Score(s, buzzer || mode->m_isGameStarted);
  ParticleShootManager::Instance()->ShowIncrementingParticle(p, mode->m_scoreIncrementor, buzzer);
  // Raised only after the points are given, so baskets in a row pay 1, 2, 3 and then stay at 3
  // until a miss sets the value back to 1.
  if (s <= 2) mode->m_scoreIncrementor += 1;
}

// ---- contacts --------------------------------------------------------------------------------

float SBBall::FloorDivisor(BallMaterial m) {
  switch (m) {
    case BallMaterial::SQUISHY: return 1.5f;
    case BallMaterial::HEAVY: return 2.0f;
    case BallMaterial::BOUNCY:
    default: return 1.1f;
  }
}

// Attempts 0 to 59 draw a random divisor, 60 to 89 use 1.1 and from 90 on it is 0.95. A divisor
// below 1 speeds the rebound up: 100 units/s becomes about 105.
float SBBall::GetValue() {
  const int32_t a = Scene() ? Scene()->GetTotalAttempts() : 0;
  if (a < kRandomDivisorAttempts) return engine().random().Range(kMinRandomDivisor, kMaxRandomDivisor);
  if (a < kFastReboundAttempts) return kMidDivisor;
  return kFastDivisor;
}

void SBBall::BounceEffect() {
  if (!m_rigidbody) return;
  // A heavy ball leaving the floor at (40, 90) goes on at (20, 45); both axes are damped alike.
  m_rigidbody->SetVelocity(m_rigidbody->velocity() / FloorDivisor(GetActiveBall().Material));
}

void SBBall::Die() {
  const int32_t m = ModePosition();
  switch (m) {
    case kLevelMode:
    case kShooterMode:
    case kHalfCourt:
    case kFullCourt:
    case kStepBack:
      if (!m_DidScore && Scene()) Scene()->Die();
      break;
    case kShootOut:
    case kThreePointShootOut:
      // The alive test limits the reset to the ball's first floor contact, so its later bounces
      // cannot wipe a streak that another ball has built since.
      if (!m_DidScore && m_IsStillAlive) {
        if (ShootOutStreak* mode = ShootOutStreak::Live(m == kShootOut ? ShootOutStreak::Kind::ShootOut
                                                                       : ShootOutStreak::Kind::ThreePoint))
          mode->m_scoreIncrementor = 1;
      }
      break;
    default: break;
  }
}

void SBBall::StartFadeOut() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(gameObject());
  // Scaling to the current scale changes nothing visible; the tween serves as a timer for the
  // wait, and CancelAll in ResetBall can stop it if the ball is taken again.
  tw.Scale(gameObject(), transform().localScale(), kFadeWait).SetOnComplete([this] { DisableObj(); });
}

void SBBall::DisableObj() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(gameObject());
  tw.Scale(gameObject(), {0, 0, 0}, kShrinkSeconds).SetEase(rv::Ease::InQuad).SetOnComplete([this] { ShrinkObj(); });
}

void SBBall::ShrinkObj() {
  gameObject()->SetActive(false);
  if (m_fakeShadow) m_fakeShadow->SetActive(false);
}

void SBBall::PlayBounceSound() {
  const BallType& look = GetActiveBall();
  if (m_listAudioBall.empty()) return;
  rv::Random& rnd = engine().random();
  const int r = rnd.Range(0, 100);
  // The remainder keeps the index inside the list whatever its length: a draw of 57 with 4 clips
  // plays clip 1. The empty list was ruled out above, as it would divide by zero.
  const rv::AudioClip* clip = m_listAudioBall[static_cast<size_t>(r) % m_listAudioBall.size()];
  ZAudioMgr::Instance()->PlaySFXVolume(clip, rnd.Range(look.minVolumeRange, look.maxVolumeRange));
}

void SBBall::OnCollisionEnter2D(const rv::Collision2D& c) {
  SetTrail(false);
  if (c.CompareTag("Die")) {
    BounceEffect();
    Die();
    // Later bounces still damp and sound, but they do not restart the fade-out.
    if (m_IsStillAlive) StartFadeOut();
    m_IsStillAlive = false;
  } else if ((c.CompareTag("Board") || c.CompareTag("Ring")) && m_rigidbody) {
    m_rigidbody->SetVelocity(m_rigidbody->velocity() / GetValue());
    m_isRingless = false;
  } else if (c.CompareTag("Net")) {
    return;  // the net only catches the ball: a swish stays clean and makes no bounce sound
  }
  if (!m_rigidbody) return;
  // Read after the damping above, so the thresholds apply to the slowed rebound: a squishy ball
  // rising at 60 drops to 40 and stays silent. Downward speeds are negative and trigger nothing.
  const float vy = m_rigidbody->velocity().y;
  if (vy > kSparkSpeed && Scene()) Scene()->SpawnBallParticle(transform().localPosition());
  if (vy > kSoundSpeed) PlayBounceSound();
}
