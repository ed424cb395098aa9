/*
 * Moves, turns and scores the flying character, and reports points, coins and the loss to the
 * current RunReport. Flap gives the body its velocity and starts a turn; collisions lead to Die,
 * while triggers score a gap or collect a coin. Tweens on the character's object are shared by the
 * pulse, the turns and the game scene's idle bob, so a method that cancels them all stops each of
 * these. The body and most scene fields may be null and are tested before use.
 */
#include "arcade/FDCharacter.h"

#include "arcade/FlightProfile.h"
#include "arcade/PoleObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZAudioMgr.h"
#include "shell/BallDisplay.h"
#include "shell/RunReport.h"
#include "shell/shop/ShopBird.h"

namespace {
constexpr float kPulseScaleY = 0.9f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kDipAngle = -90.f;
constexpr float kDipSeconds = 0.8f;
constexpr float kSquashMin = 0.3f, kSquashMax = 0.5f;
constexpr float kDeathTorqueMin = -950.f, kDeathTorqueMax = 900.f;
constexpr int kDeathParticlesMin = 10, kDeathParticlesMax = 30;  // [min, max)
constexpr int kFlapParticlesMin = 1, kFlapParticlesMax = 3;      // [min, max)
constexpr float kFlapPitchMin = 0.9f, kFlapPitchMax = 1.1f;

// The run and its settings: the flight profile and the current shop item.
RunReport* Report() { return RunReport::Current(); }
// False when there is no report, so a character without a run is not treated as lost.
bool RunOver() { return Report() && Report()->State() == GAME_STATE::RESULTS; }
}  // namespace

void FDCharacter::Awake() { body_ = gameObject()->GetComponent<rv::Rigidbody2D>(); }

void FDCharacter::Start() {
  engine().tweens().Scale(gameObject(), {1, kPulseScaleY, 1}, kPulseSeconds).SetLoopPingPong();
  Reset();
}

// Sets the pose but leaves running tweens alone; a caller that wants them stopped must cancel them
// itself. It also undoes the flattening left by Squash.
void FDCharacter::Reset() {
  rv::Transform& t = transform();
  t.SetLocalEulerAngles({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  if (m_objectTrail) {
    m_objectTrail->SetActive(true);
    // A reset puts the character back at its start: no streak from where it fell.
    if (auto* trail = m_objectTrail->GetComponent<rv::TrailRenderer>()) trail->Clear();
  }
}

// An item outside the look's range is ignored and the previous look stays.
void FDCharacter::ShowLook(int32_t item) {
  if (m_look && item >= 0 && item < m_look->BallTypeCount()) m_look->EnableBall(item);
}

void FDCharacter::Flap() {
  rv::Engine& e = engine();
  rv::TweenSystem& tw = e.tweens();
  rv::GameObject* self = gameObject();
  if (m_particleSystem) {
    m_particleSystem->gameObject()->SetActive(true);
    // The upper bound is excluded, so a flap emits 1 or 2 particles.
    m_particleSystem->Emit(e.random().Range(kFlapParticlesMin, kFlapParticlesMax));
  }
  // Clears the last flap's turn and pending dip, which would otherwise fight the new turn. The
  // relative turns below therefore start from whatever angle was reached.
  tw.CancelAll(self);
  const ShopBird* bird = Report() ? Report()->CurrentShopBird() : nullptr;
  // Without a report or a current shop bird the character does the plain flip.
  const ShopBirdFlapAnimType anim = bird ? bird->flipAnimType : ShopBirdFlapAnimType::FLIP;
  switch (anim) {
    case ShopBirdFlapAnimType::FLIP:
      tw.RotateZ(self, -150.f, 0.35f).SetRelative().SetEase(rv::Ease::OutCubic);
      break;
    case ShopBirdFlapAnimType::FLAPPY:
      // An absolute turn: nose up to 39 degrees in 0.15 s, then DipDown takes it to -90 in 0.8 s.
      tw.RotateZ(self, 39.f, 0.15f).SetEase(rv::Ease::InOutCubic).SetOnComplete([this] { DipDown(); });
      break;
    case ShopBirdFlapAnimType::REVERSEFLIP:
      tw.RotateZ(self, 120.f, 0.3f).SetRelative().SetEase(rv::Ease::OutCubic);
      break;
    case ShopBirdFlapAnimType::FLIPPY:
      tw.RotateZ(self, -170.f, 0.35f).SetRelative().SetEase(rv::Ease::OutCubic).SetOnComplete([this] { DipDown(); });
      break;
  }
  const FlightProfile& p = FlightProfiles::Of(Report() ? Report()->GetBirdType() : 0);
  if (body_) {
    // Set replaces both parts of the velocity; KeepX below changes just the vertical part.
    if (p.flap == FlightProfile::FlapVelocity::Set) body_->SetVelocity(p.flapVelocity);
    if (p.flap == FlightProfile::FlapVelocity::KeepX) body_->SetVelocity({body_->velocity().x, p.flapVelocity.y});
  }
  if (p.turns) {
    // The profile's own turn drops the look's flip and its pending dip.
    tw.CancelAll(self);
    tw.RotateZ(self, p.turnDegrees, p.turnSeconds).SetRelative().SetEase(p.turnEase);
  }
  if (ZAudioMgr* audio = ZAudioMgr::Instance())
    audio->PlaySFX(m_audioFlap, e.random().Range(kFlapPitchMin, kFlapPitchMax));
}

// Both the spin and the speed are cleared, so the character rests where it touched down.
void FDCharacter::Land() {
  if (body_) {
    body_->SetAngularVelocity(0);
    body_->SetVelocity({0, 0});
  }
  if (Report()) Report()->Score(1, true);
}

void FDCharacter::Die() {
  // Pipe and floor can both be hit while tumbling; this keeps the torque, particles and sound from
  // repeating once the results are up.
  if (RunOver()) return;
  rv::Engine& e = engine();
  e.tweens().CancelAll(gameObject());
  // The range spans zero, so the body may tumble either way.
  if (body_) body_->AddTorque(e.random().Range(kDeathTorqueMin, kDeathTorqueMax));
  if (m_particleSystem) {
    m_particleSystem->gameObject()->SetActive(true);
    m_particleSystem->Emit(e.random().Range(kDeathParticlesMin, kDeathParticlesMax));
  }
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioHit);
  if (Report()) Report()->Die();
}

// Serves as the follow-up to the FLAPPY and FLIPPY turns; the target angle is absolute, so the
// nose ends down however far the flip went.
void FDCharacter::DipDown() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(gameObject());
  tw.RotateZ(gameObject(), kDipAngle, kDipSeconds).SetEase(rv::Ease::InOutCubic);
}

// The flappy set-up holds the body kinematic; turning it dynamic hands it to the physics and lets
// FixedUpdate add its fall force.
void FDCharacter::Move() {
  if (body_) body_->SetBodyType(rv::BodyType::Dynamic);
}

void FDCharacter::BackInTime() { Move(); }

// Leaves running tweens alone, unlike FlipDown, and adds its turn to the current angle.
void FDCharacter::Rotate() {
  engine().tweens().RotateZ(gameObject(), 150.f, 0.1f).SetRelative().SetEase(rv::Ease::OutCubic);
}

void FDCharacter::FlipDown() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(gameObject());
  tw.RotateLocal(gameObject(), {0, 0, kDipAngle}, kDipSeconds).SetEase(rv::Ease::InOutCubic);
}

void FDCharacter::FixedUpdate() {
  // The extra pull applies on the way down alone, so the rise keeps its full height while the fall
  // is steeper. A kinematic body hovering before the start is left out.
  if (body_ && body_->bodyType() == rv::BodyType::Dynamic && body_->velocity().y < 0.f)
    body_->AddForce({0, -kFallForce});
}

void FDCharacter::Update() {
  if (!isWarpTime || !body_) return;
  // At 50 per second a drag of 10 is gone in about 0.2 s. The step that crosses zero is set back
  // to exactly 0 below and ends the warp.
  if (body_->drag() >= 0.f) body_->SetDrag(body_->drag() - kWarpDragDecay * engine().time().deltaTime);
  if (body_->drag() < 0.f) {
    body_->SetDrag(0.f);
    isWarpTime = false;
  }
}

// Flattens the height to between 0.3 and 0.5 of normal. A running scale tween would overwrite
// this.
void FDCharacter::Squash() {
  const float y = engine().random().Range(kSquashMin, kSquashMax);
  transform().SetLocalScale({1, y, 1});
}

void FDCharacter::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (c.gameObject) rv::log::Debug("character touched {} ({})", c.gameObject->name(), c.tag());
  if (c.CompareTag("Enemy")) {
    Die();
    // Tested after Die, so the character is flattened by the bottom pipe when the run has really
    // ended.
    if (c.gameObject && c.gameObject->name() == PoleObject::kBottomPipeName && RunOver()) Squash();
    if (PoleObject* pole = c.gameObject ? c.gameObject->GetComponentInParent<PoleObject>() : nullptr) pole->CancelAnims();
    return;
  }
  if (c.CompareTag("Floor")) {
    const ShopBird* bird = Report() ? Report()->CurrentShopBird() : nullptr;
    if (bird && bird->willFlat) Squash();
    // Die returns early when the run is already over, so the tweens are cancelled here for a later
    // floor hit too.
    engine().tweens().CancelAll(gameObject());
    Die();
  }
}

void FDCharacter::OnTriggerEnter2D(rv::Collider2D& other) {
  // A lost run is over: the tumbling character scores no gap and picks up no coin.
  if (RunOver()) return;
  rv::GameObject* obj = other.gameObject();
  if (obj->CompareTag("Coin")) {
    PoleObject* pole = obj->GetComponent<PoleObject>();
    // A pole already marked as hit gives no second point.
    if (pole && !pole->isHit) {
      if (Report()) Report()->Score(1, true);
      pole->Score();
    }
  } else if (obj->CompareTag("Cat")) {
    CollectCoin(obj);
  }
}

// The target is fixed at the moment of pick-up, from the camera's position then; with no main
// camera it is taken from the origin. The coin keeps its own depth.
void FDCharacter::CollectCoin(rv::GameObject* coin) {
  rv::Vec3 cam{};
  if (rv::Camera* c = rv::Camera::main()) cam = c->gameObject()->transform().position();
  const rv::Vec3 to{cam.x + kCoinFlyOffsetX, cam.y + kCoinFlyOffsetY, coin->transform().position().z};
  currentCoinObject = coin;
  auto* box = coin->GetComponent<rv::BoxCollider2D>();
  // Off during the flight, so the coin cannot be picked up twice.
  if (box) box->SetEnabled(false);
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioBumpCoin);
  // The coin is credited on arrival, to whichever run is current at that moment. The collider is
  // switched on again for the object's next use.
  engine().tweens().Move(coin, to, kCoinFlySeconds).SetEase(rv::Ease::InQuad).SetOnComplete([coin, box] {
    if (RunReport* r = RunReport::Current()) r->AddCoins(1, false);
    coin->SetActive(false);
    if (box) box->SetEnabled(true);
  });
}
