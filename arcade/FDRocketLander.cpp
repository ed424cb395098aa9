#include "arcade/FDRocketLander.h"

#include <algorithm>
#include <cmath>

#include "arcade/LandingPads.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/ZAudioMgr.h"
#include "shell/RunReport.h"

namespace {
constexpr int kCrashSparks = 24;
}

float FDRocketLander::RocketAngle() const {
  if (!m_rigidbodyRocket) return 0.f;
  const float a = std::remainder(m_rigidbodyRocket->gameObject()->transform().eulerAngles().z, 360.f);
  return a <= -180.f ? a + 360.f : a;
}

rv::Vec2 FDRocketLander::RocketVelocity() const {
  return m_rigidbodyRocket ? m_rigidbodyRocket->velocity() : rv::Vec2{};
}

bool FDRocketLander::RunLive() const {
  // The rocket answers the finger only while a run is set up or played: not behind the
  // title, the shop or a lost run's results.
  const RunReport* run = report();
  if (!run || wrecked_) return false;
  const GAME_STATE s = run->State();
  return s == GAME_STATE::IDLE || s == GAME_STATE::SHOOT;
}

void FDRocketLander::Update() {
  // The tank shows during a run only, not over the title or the shop.
  if (m_fuelGauge && m_fuelGauge->parent()) {
    rv::GameObject* gauge = m_fuelGauge->parent();
    if (gauge->activeSelf() != RunLive() && !wrecked_) gauge->SetActive(RunLive());
  }
  // A frame without a physics step would lose its press or release: the next step takes it.
  const rv::Input& in = engine().input();
  if (steppedFrame_ == engine().time().frameCount) return;
  pendingDown_ = pendingDown_ || in.GetPointerDown();
  pendingUp_ = pendingUp_ || in.GetPointerUp();
}

void FDRocketLander::FixedUpdate() {
  if (!m_rigidbodyRocket) return;
  const rv::Input& in = engine().input();
  const int64_t frame = engine().time().frameCount;
  const bool firstStepOfFrame = steppedFrame_ != frame;
  steppedFrame_ = frame;
  const bool down = pendingDown_ || (firstStepOfFrame && in.GetPointerDown());
  const bool up = pendingUp_ || (firstStepOfFrame && in.GetPointerUp());
  pendingDown_ = pendingUp_ = false;
  const float x = in.pointerPosition().x;
  const float step = engine().time().deltaTime;

  // 1. press, 2. hold, 3. release, in this order within one step.
  if (down) Press(x);
  if (following_ && !RunLive()) Release(x);
  if (following_ && in.GetPointer()) Hold(x, step);
  if (following_ && (up || !in.GetPointer())) Release(x);

  // 4. the speed, for whoever asks the log for it (never at the default level).
  if (rv::log::Enabled(rv::log::Level::Trace))
    rv::log::Write(rv::log::Level::Trace, fmt::format("Speed : {}", m_rigidbodyRocket->velocity().y));

  const rv::Vec3 at = m_rigidbodyRocket->gameObject()->transform().position();
  const bool outside = at.x < m_playMin.x || at.x > m_playMax.x || at.y < m_playMin.y || at.y > m_playMax.y;
  if (outside && RunLive()) report()->Die();
}

void FDRocketLander::Press(float pointerX) {
  // A press on a screen control, or outside a run, is not the pilot's.
  if (!RunLive() || IsButtonPressed()) return;
  following_ = true;
  m_currentMousePos = m_currentRocketRotation - pointerX;
}

void FDRocketLander::Hold(float pointerX, float step) {
  rv::GameObject* rocket = m_rigidbodyRocket->gameObject();
  const bool burning = m_fuelSeconds <= 0.f || fuel_ > 0.f;
  if (burning) {
    const rv::Vec3 up = rocket->transform().rotation().Rotate({0, 1, 0});
    m_rigidbodyRocket->AddForce(rv::Vec2{up.x, up.y} * (kThrust * step));
    if (m_fuelSeconds > 0.f) fuel_ = std::max(0.f, fuel_ - step);
  }
  // The finger holds the attitude: no spin carries on from a knock.
  rocket->transform().SetLocalEulerAngles({0, 0, pointerX + m_currentMousePos});
  m_rigidbodyRocket->SetAngularVelocity(0);
  SetThrust(burning);
  ShowFuel();
}

void FDRocketLander::Release(float pointerX) {
  following_ = false;
  SetThrust(false);
  m_currentRocketRotation = pointerX + m_currentMousePos;
}

void FDRocketLander::SetThrust(bool on) {
  if (m_rocketBoost) m_rocketBoost->SetActive(on);
  if (on == thrusting_) return;
  thrusting_ = on;
  if (ZAudioMgr* audio = ZAudioMgr::Instance(); audio && m_audioThrust) {
    if (on)
      audio->PlaySFX(m_audioThrust, true);
    else
      audio->StopSFX(m_audioThrust);
  }
}

void FDRocketLander::ShowFuel() {
  if (!m_fuelGauge) return;
  const float full = m_fuelSeconds > 0.f ? fuel_ / m_fuelSeconds : 1.f;
  rv::Vec3 s = m_fuelGauge->transform().localScale();
  s.x = std::max(full, 0.001f);
  m_fuelGauge->transform().SetLocalScale(s);
}

void FDRocketLander::Gamescene_ButtonDown() {
  // The set-up leaves the mode's best on the score board; the run counts from its first press.
  if (runStarted_) return;
  runStarted_ = true;
  if (report()) report()->RestartScore(0);
  if (m_hint) m_hint->SetActive(false);
}

void FDRocketLander::Gamescene_Die() {
  if (!m_rigidbodyRocket || wrecked_) return;
  wrecked_ = true;
  following_ = false;
  SetThrust(false);
  m_rigidbodyRocket->SetGravityScale(kWreckGravityScale);
  if (m_sparks) {
    m_sparks->transform().SetPosition(m_rigidbodyRocket->gameObject()->transform().position());
    m_sparks->Emit(kCrashSparks);
  }
  if (ZAudioMgr* audio = ZAudioMgr::Instance(); audio && m_audioCrash) audio->PlaySFX(m_audioCrash);
}

void FDRocketLander::Gamescene_Score() {
  if (m_pads) m_pads->NextPad();
  fuel_ = m_fuelSeconds;
  ShowFuel();
  if (ZAudioMgr* audio = ZAudioMgr::Instance(); audio && m_audioLand) audio->PlaySFX(m_audioLand);
}

void FDRocketLander::Gamescene_Setuplevel(bool hardreset) {
  (void)hardreset;  // every set-up puts the rocket back
  gameObject()->SetActive(true);
  engine().physics().SetGravity({0, -m_worldGravity});
  UpdateCamera(CameraStats);
  if (m_rigidbodyRocket && m_rootRocket) {
    rv::GameObject* rocket = m_rigidbodyRocket->gameObject();
    const rv::Vec3 start = m_rootRocket->transform().position();
    rocket->transform().SetPosition(start);
    rocket->transform().SetEulerAngles({0, 0, 0});
    m_rigidbodyRocket->SetBodyType(rv::BodyType::Dynamic);
    m_rigidbodyRocket->SetVelocity({0, 0});
    m_rigidbodyRocket->SetAngularVelocity(0);
    m_rigidbodyRocket->SetGravityScale(kGravityScale);
    if (m_pads) m_pads->Reset({start.x, start.y - m_launchBelow});
  }
  following_ = false;
  SetThrust(false);
  wrecked_ = false;
  runStarted_ = false;
  pendingDown_ = pendingUp_ = false;
  fuel_ = m_fuelSeconds;
  ShowFuel();
  // How to play, until the first run of this mode has been lost.
  if (m_hint) m_hint->SetActive(GetTotalAttempts() == 0);
}

void FDRocketLander::Gamescene_Unloadlevel() {
  // The object stays active (the game scene switches the modes' objects); the flame and its
  // sound go now.
  following_ = false;
  SetThrust(false);
}

void FDRocketLander::OnDisable() { SetThrust(false); }
