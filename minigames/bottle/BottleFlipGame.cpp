#include "minigames/bottle/BottleFlipGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZButton.h"
#include "minigames/bottle/BottleThrow.h"
#include "minigames/bottle/CameraLavaMode.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/bottle/WaterBottle.h"
#include "minigames/bottle/WindManager.h"

namespace keys = rv::game::keys;

namespace {
using K = BottleFlipGame::BOTTLE_STATE;
// s: below it a throw rises too little for its turn and the bottle's top clips the platform it
// leaves (the checker's windows all start above 0.38 s).
constexpr float kBotMinDroneHold = 0.42f;
constexpr float kPi = 3.14159265f;
constexpr float kCameraRate = 4.f;       // 1/s: how fast the camera closes in on its target
constexpr float kCameraAbove = 2.2f;     // play units above the middle of the two tops
constexpr float kCameraLead = 0.42f;     // of the way from the bottle to the target
constexpr float kLavaCameraAbove = -1.f;
constexpr float kLavaCameraLead = 1.5f;  // play units the lava's camera may climb ahead
constexpr float kFloorBelow = 7.f;       // play units below the lower top
constexpr float kRecentre = 40.f;        // play units: the floor and lava are 200 wide
constexpr float kRestSpeed = 0.05f;      // play units/s: slower is lying still
constexpr float kRestSpin = 3.f;         // degrees/s
constexpr float kArcRadius = 1.5f;       // play units around the bottle
constexpr float kLeafSpan = 7.f;         // play units each side of the camera
const char* const kStateNames[] = {"CHOOSE", "READY", "HOLD", "FLIGHT", "OVER"};

float Mod360(float a) {
  a = std::fmod(a, 360.f);
  return a < 0.f ? a + 360.f : a;
}
}  // namespace

// ---- variants ------------------------------------------------------------------------------

int32_t BottleFlipGame::VariantAt(int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(kVariants.size()) ? kVariants[static_cast<size_t>(index)] : kVariants[0];
}

int32_t BottleFlipGame::IndexOf(int32_t variant) {
  for (size_t i = 0; i < kVariants.size(); ++i)
    if (kVariants[i] == variant) return static_cast<int32_t>(i);
  return -1;
}

const char* BottleFlipGame::VariantName(int32_t variant) {
  switch (variant) {
    case WaterBottle::kModeStrict: return "CLASSIC";
    case WaterBottle::kModeLoose: return "EASY";
    case WaterBottle::kModeCap: return "CAP FLIPS";
    case WaterBottle::kModeSpin100: return "WINDY";
    case WaterBottle::kModeFullFlip: return "FULL FLIP";
    case WaterBottle::kModeLava: return "LAVA";
    case WaterBottle::kModeSpinner: return "SPINNER";
    default: return "";
  }
}

// ---- opening and closing -------------------------------------------------------------------

float BottleFlipGame::PlayScale() const {
  const float s = m_objectCourse ? std::fabs(m_objectCourse->transform().lossyScale().x) : 1.f;
  return s > 0.f ? s : 1.f;
}

void BottleFlipGame::OnOpened() {
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->SetEnabled(true);
  if (IndexOf(m_keeper.GetMode()) < 0) m_keeper.Bind(engine().prefs(), {m_gameName, kVariants[0], "", false});
  rv::PhysicsWorld& physics = engine().physics();
  savedGravityY_ = physics.gravity().y;
  // The bottle falls at kGravity with the gravity scale its SetGravity rule is made for.
  physics.SetGravity({0.f, -BottleThrow::kGravity / BottleThrow::kGravityScale * PlayScale()});
  savedMain_ = rv::Camera::main();
  if (savedMain_ == m_camera) savedMain_ = nullptr;
  if (savedMain_) savedMain_->SetEnabled(false);
  if (m_objectCourse) m_objectCourse->SetActive(true);
  HideScreensBeneath();
  if (OpenedWithVariant())
    StartVariant(m_keeper.GetMode());
  else
    ShowChooser();
}

void BottleFlipGame::OnClosed() {
  engine().physics().SetGravity({0.f, savedGravityY_});
  if (m_objectCourse) m_objectCourse->SetActive(false);
  if (savedMain_) savedMain_->SetEnabled(true);
  savedMain_ = nullptr;
  ShowScreensBeneath();
  if (m_bottle && m_bottle->m_audioDieBurn)
    if (ZAudioMgr* audio = ZAudioMgr::Existing()) audio->StopSFX(m_bottle->m_audioDieBurn);
  state_ = K::CHOOSE;
}

// The course is drawn in the world, under every canvas: the screens beneath this one (the
// title, its panels) would cover it, so they are not drawn while it is up. Looked at every
// frame: the title may come up after this screen did.
void BottleFlipGame::HideScreensBeneath() {
  const auto* own = gameObject()->GetComponent<rv::Canvas>();
  const int order = own ? own->sortOrder() : 0;
  for (bool again = true; again;) {
    again = false;
    for (rv::Canvas* c : rv::Canvas::Enabled()) {
      if (c == own || &c->engine() != &engine() || c->sortOrder() >= order) continue;
      hiddenCanvases_.push_back(c->gameObject()->name());
      c->SetEnabled(false);  // changes the list: look again
      again = true;
      break;
    }
  }
}

void BottleFlipGame::ShowScreensBeneath() {
  // By name: a screen gone with the scene is not found.
  if (!engine().unloadingScene())
    for (const std::string& name : hiddenCanvases_)
      if (rv::GameObject* o = engine().FindIncludingInactive(name))
        if (auto* c = o->GetComponent<rv::Canvas>()) c->SetEnabled(true);
  hiddenCanvases_.clear();
}

void BottleFlipGame::ShowChooser() {
  state_ = K::CHOOSE;
  HideRunEnd();
  if (m_rootHint) m_rootHint->SetActive(false);
  rv::PrefStore& prefs = engine().prefs();
  for (size_t i = 0; i < kVariants.size(); ++i) {
    if (!m_textChooserBest[i]) continue;
    const int32_t best = prefs.GetInt(keys::kMiniGameBestPrefix + m_gameName + std::to_string(kVariants[i]), 0);
    m_textChooserBest[i]->text = "BEST " + std::to_string(best);
  }
  if (m_rootChooser) m_rootChooser->SetActive(true);
  LayOut(runSeed_);
}

void BottleFlipGame::StartVariant(int32_t variant) {
  if (IndexOf(variant) < 0) variant = kVariants[0];
  if (variant != m_keeper.GetMode()) m_keeper.Bind(engine().prefs(), {m_gameName, variant, "", false});
  NewRun();
}

void BottleFlipGame::NewRun() {
  HideRunEnd();
  if (m_rootChooser) m_rootChooser->SetActive(false);
  m_keeper.StartRun();
  m_placer.NewRun();
  runSeed_ = (static_cast<uint64_t>(engine().random().NextU32()) << 32) | engine().random().NextU32();
  LayOut(runSeed_);
  ShowHintIfNew();
  if (m_textMessage) m_textMessage->text.clear();
}

void BottleFlipGame::Retry() {
  if (state_ == K::OVER) NewRun();
}

// ---- the course ----------------------------------------------------------------------------

void BottleFlipGame::LayOut(uint64_t seed) {
  const int32_t v = Variant();
  const bool spinner = v == WaterBottle::kModeSpinner;
  if (m_bottle) engine().tweens().CancelAll(m_bottle->gameObject());
  const CourseStep step = m_placer.LayOut(v, std::max(0, m_keeper.GetScore()), seed);
  current_ = step.current;
  target_ = step.target;
  if (m_cameraLava) {
    m_cameraLava->StopLava();
    m_cameraLava->Reset();
  }
  if (m_objectLava) m_objectLava->SetActive(v == WaterBottle::kModeLava);
  if (m_objectGlow) m_objectGlow->SetActive(v == WaterBottle::kModeLava);
  // Over the lava the ground far below is not shown (the lava rises over it).
  if (m_objectFloor)
    if (auto* ground = m_objectFloor->GetComponent<rv::SpriteRenderer>()) ground->SetEnabled(v != WaterBottle::kModeLava);
  windPush_ = target_.wind;
  if (!spinner) RestBottleOn(current_);
  state_ = m_rootChooser && m_rootChooser->activeSelf() ? K::CHOOSE : K::READY;
  settleTime_ = 0.f;
  runEndShown_ = false;
  restTime_ = flightTime_ = overTime_ = 0.f;
  if (m_placer.SpinnerDue()) PlaceSpinnerLevel();
  FollowCamera(0.f, true);
}

void BottleFlipGame::PlaceAt(int32_t variant, int32_t platform, uint64_t seed) {
  if (IndexOf(variant) < 0) variant = kVariants[0];
  if (variant != m_keeper.GetMode())
    m_keeper.Bind(engine().prefs(), {m_gameName, variant, "", false});
  else
    m_keeper.StartRun();
  HideRunEnd();
  if (m_rootChooser) m_rootChooser->SetActive(false);
  m_keeper.RestartScore(platform);
  m_placer.NewRun();
  // The spinner's and the drone's draws follow the seed too: every call lays out the same.
  engine().random().Seed(seed ^ (static_cast<uint64_t>(variant) << 40) ^ static_cast<uint64_t>(platform));
  runSeed_ = seed;
  LayOut(seed);
  if (variant == WaterBottle::kModeSpinner) m_placer.CatchUpSpinner(platform);
}

void BottleFlipGame::RestBottleOn(const PlatformSpec& s) {
  if (!m_bottle) return;
  m_bottle->Reset();
  m_bottle->m_lastTouched = nullptr;
  rv::GameObject* b = m_bottle->gameObject();
  b->SetParent(m_objectCourse, false);
  b->transform().SetLocalPosition({s.x, s.topY + BottleThrow::kSize.y * 0.5f, 0.f});
  b->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
}

// The bottle on its shelf, once the spinner stands with its two shelves level.
void BottleFlipGame::PlaceSpinnerLevel() {
  rv::GameObject* shelf = m_placer.PlaceSpinnerLevel(m_keeper.GetScore());
  if (!shelf || !m_bottle) return;
  m_bottle->Reset();
  m_bottle->m_lastTouched = nullptr;
  rv::GameObject* b = m_bottle->gameObject();
  b->SetParent(shelf, false);
  b->transform().SetLocalPosition({0.f, BottleCoursePlacer::kShelfHalfThickness + BottleThrow::kSize.y * 0.5f, 0.f});
  b->transform().SetEulerAngles({0.f, 0.f, 0.f});
}

// ---- what the run is -----------------------------------------------------------------------

float BottleFlipGame::HoldSeconds() const {
  return state_ == K::HOLD ? static_cast<float>(engine().time().time - pressTime_) : 0.f;
}

rv::Vec2 BottleFlipGame::BottlePosition() const {
  if (!m_bottle || !m_objectCourse) return {};
  const rv::Vec3 p = m_objectCourse->transform().InverseTransformPoint(m_bottle->transform().position());
  return {p.x, p.y};
}

rv::Vec2 BottleFlipGame::LaunchPoint() const { return BottlePosition(); }

rv::Vec2 BottleFlipGame::TargetPoint() const {
  if (Variant() == WaterBottle::kModeSpinner) return m_placer.TargetShelfTop();
  if (target_.drone) return m_placer.DroneTop();
  return {target_.x, target_.topY};
}

float BottleFlipGame::Direction() const {
  if (Variant() != WaterBottle::kModeSpinner) return 1.f;
  return TargetPoint().x >= LaunchPoint().x ? 1.f : -1.f;
}

float BottleFlipGame::LavaTop() const {
  if (!m_objectLava) return 0.f;
  return m_objectLava->transform().localPosition().y + m_lavaHalfHeight;
}

bool BottleFlipGame::SpinnerReady() const {
  if (Variant() != WaterBottle::kModeSpinner) return true;
  if (!m_placer.TargetShelf()) return false;
  const rv::Vec2 l = LaunchPoint(), t = TargetPoint();
  const float dy = t.y - (l.y - BottleThrow::kSize.y * 0.5f - BottleCoursePlacer::kShelfHalfThickness);
  return std::fabs(dy) < 0.8f && std::fabs(t.x - l.x) > 3.f;
}

bool BottleFlipGame::ReadyToThrow() const {
  return state_ == K::READY && settleTime_ <= 0.f && !m_placer.SpinnerPending() && !m_keeper.IsResults();
}

std::optional<float> BottleFlipGame::AimHold(bool predictDrift) const {
  rv::Vec2 unused;
  return AimHold(predictDrift, unused);
}

std::optional<float> BottleFlipGame::AimHold(bool predictDrift, rv::Vec2& landing) const {
  landing = TargetPoint();
  std::optional<float> hold = AimHoldAt(landing);
  if (!predictDrift || !TargetMoves()) return hold;
  // Where the target will be depends on the hold, and the hold on where it will be: a few
  // rounds settle it (the drift is slow against the throw).
  for (int round = 0; round < 4 && hold; ++round) {
    landing = TargetPointIn(SecondsToLanding(*hold, landing));
    hold = AimHoldAt(landing);
  }
  return hold;
}

bool BottleFlipGame::TargetMoves() const { return Variant() == WaterBottle::kModeSpinner || target_.drone; }

rv::Vec2 BottleFlipGame::TargetPointIn(float seconds) const {
  if (Variant() == WaterBottle::kModeSpinner) return m_placer.TargetShelfTopIn(seconds);
  if (target_.drone) return m_placer.DroneTopIn(seconds);
  return TargetPoint();
}

float BottleFlipGame::SecondsToLanding(float hold, rv::Vec2 target) const {
  const rv::Vec2 v = BottleThrow::Velocity(BottleThrow::Strength(hold), Direction());
  const float flight = BottleThrow::FallTime(v.y, LaunchPoint().y - (target.y + BottleThrow::kSize.y * 0.5f));
  return std::max(0.f, hold - HoldSeconds()) + flight;
}

std::optional<float> BottleFlipGame::AimHoldAt(rv::Vec2 t) const {
  const rv::Vec2 l = LaunchPoint();
  const float dir = Direction();
  const float dx = (t.x - l.x) * dir;
  const float drop = l.y - (t.y + BottleThrow::kSize.y * 0.5f);
  const float push = windPush_ * dir;
  auto reach = [&](float s) {
    const rv::Vec2 v = BottleThrow::Velocity(s, dir);
    const float time = BottleThrow::FallTime(v.y, drop);
    return std::fabs(v.x) * time + 0.5f * push * time * time;
  };
  if (reach(1.f) < dx) return std::nullopt;
  if (reach(0.f) >= dx) return 0.f;
  float lo = 0.f, hi = 1.f;
  for (int i = 0; i < 30; ++i) {
    const float mid = 0.5f * (lo + hi);
    (reach(mid) < dx ? lo : hi) = mid;
  }
  return 0.5f * (lo + hi) * BottleThrow::kChargeSeconds;
}

// ---- play ----------------------------------------------------------------------------------

void BottleFlipGame::Press() {
  if (!ReadyToThrow()) return;
  pressTime_ = engine().time().time;
  state_ = K::HOLD;
  HintUsed();
}

void BottleFlipGame::Release() {
  if (state_ != K::HOLD || !m_bottle) return;
  const float strength = BottleThrow::Strength(HoldSeconds());
  const float dir = Direction();
  const rv::Vec2 l = LaunchPoint();
  rv::Vec2 t = TargetPoint();
  // The turn is timed to the height a drone or a spinner's shelf will be at when the bottle
  // comes down.
  if (TargetMoves())
    for (int round = 0; round < 3; ++round) t = TargetPointIn(SecondsToLanding(HoldSeconds(), t));
  const rv::Vec2 v = BottleThrow::Velocity(strength, dir);
  const float spin = BottleThrow::Spin(v, l.y - (t.y + BottleThrow::kSize.y * 0.5f), dir);
  rv::GameObject* b = m_bottle->gameObject();
  // Off a spinner's shelf the bottle flies in the course, not with the shelf.
  if (b->transform().parent() != &m_objectCourse->transform()) b->SetParent(m_objectCourse, true);
  m_bottle->SetGravity(BottleThrow::kGravityScale);
  m_bottle->SetAngularDrag(BottleThrow::kAngularDrag);
  m_bottle->Flip();
  if (auto* body = b->GetComponent<rv::Rigidbody2D>()) {
    const float scale = PlayScale();
    body->AddForce(v * (scale * body->mass()), rv::ForceMode::Impulse);
    body->AddTorque(body->inertia() * spin * kPi / 180.f, rv::ForceMode::Impulse);
  }
  m_keeper.Play();
  if (Variant() == WaterBottle::kModeLava && m_cameraLava && !m_cameraLava->m_isLavaRising)
    m_cameraLava->StartLava(m_keeper.GetScore());
  state_ = K::FLIGHT;
  flightTime_ = restTime_ = 0.f;
  PlayClip(m_audioThrow);
}

void BottleFlipGame::Landed() {
  int32_t landedOn = m_keeper.GetScore();
  rv::GameObject* touched = m_bottle ? m_bottle->m_lastTouched : nullptr;
  const bool spinner = Variant() == WaterBottle::kModeSpinner;
  if (!spinner && touched)
    if (auto* p = touched->GetComponent<PlatformObject>()) landedOn = std::max(landedOn, p->currentNumber);
  // A throw past a platform lands on a later one: the score follows the platform's number, so
  // the platforms between can never be landed on again for points.
  if (landedOn > m_keeper.GetScore()) m_keeper.Score(landedOn - m_keeper.GetScore(), true);
  const int32_t score = m_keeper.GetScore();
  PlayClip(m_audioSplash);
  if (!spinner) {
    const CourseStep step = m_placer.Landed(Variant(), score, runSeed_);
    current_ = step.current;
    target_ = step.target;
    // Onto the slab's top where it landed (it turns upright by itself).
    if (step.levelled && m_bottle) {
      rv::Transform& b = m_bottle->transform();
      const rv::Vec3 at = b.localPosition();
      b.SetLocalPosition({at.x, current_.topY + BottleThrow::kSize.y * 0.5f, at.z});
    }
  } else {
    current_.number = score;
    target_.number = score + 1;
    m_placer.SpinnerLanded(score);
  }
  windPush_ = target_.wind;
  if (Variant() == WaterBottle::kModeLava && m_cameraLava) m_cameraLava->StartLava(score);
  settleTime_ = kSettleSeconds;
  state_ = K::READY;
}

void BottleFlipGame::Missed() {
  m_keeper.Die();
  if (state_ != K::OVER) PlayClip(m_audioThud);
  state_ = K::OVER;
  overTime_ = 0.f;
  runEndShown_ = false;
  if (m_cameraLava) m_cameraLava->StopLava();
}

void BottleFlipGame::FixedUpdate() {
  if (state_ != K::FLIGHT || windPush_ == 0.f || !m_bottle || m_bottle->isFlipped != WaterBottle::kFlipped) return;
  if (auto* body = m_bottle->gameObject()->GetComponent<rv::Rigidbody2D>())
    body->AddForce({body->mass() * windPush_ * PlayScale(), 0.f});
}

void BottleFlipGame::Update() {
  const float dt = engine().time().deltaTime;
  HideScreensBeneath();
  m_placer.PatrolDrone();
  if (m_placer.SpinnerDue()) PlaceSpinnerLevel();
  switch (state_) {
    case K::CHOOSE: break;
    case K::READY:
    case K::HOLD:
      settleTime_ = std::max(0.f, settleTime_ - dt);
      if (Variant() == WaterBottle::kModeSpinner) m_placer.NumberShelves(m_keeper.GetScore());
      if (m_keeper.IsResults()) Missed();  // the lava reached the bottle
      break;
    case K::FLIGHT: {
      flightTime_ += dt;
      if (!m_bottle) break;
      if (m_keeper.IsResults() || m_bottle->isFlipped == WaterBottle::kDead) {
        Missed();
        break;
      }
      if (m_bottle->isFlipped == WaterBottle::kResting) {
        Landed();
        break;
      }
      auto* body = m_bottle->gameObject()->GetComponent<rv::Rigidbody2D>();
      const float speed = body ? body->velocity().Length() / PlayScale() : 0.f;
      const float spin = body ? std::fabs(body->angularVelocity()) : 0.f;
      restTime_ = speed < kRestSpeed && spin < kRestSpin && flightTime_ > 0.3f ? restTime_ + dt : 0.f;
      // Lying on its side, or lost: the throw did not count.
      if (restTime_ >= kRestMissSeconds || flightTime_ >= kThrowTimeout) Missed();
      break;
    }
    case K::OVER:
      overTime_ += dt;
      if (!runEndShown_ && overTime_ >= kRunEndDelay) {
        runEndShown_ = true;
        ShowRunEnd();
      }
      break;
  }
  FollowCamera(dt, false);
  UpdateArc();
  UpdateWind(dt);
  UpdateHud();
}

// After the tweens have turned the stepped platforms this frame.
void BottleFlipGame::LateUpdate() { m_placer.KeepStandsUpright(); }

void BottleFlipGame::FollowCamera(float dt, bool snap) {
  if (!m_camera) return;
  rv::Vec2 aim;
  if (Variant() == WaterBottle::kModeSpinner) {
    aim = {0.f, 1.f};
    aim.y += m_placer.SpinnerHeight();
  } else {
    // A little nearer the bottle than the target, so the power arc stays in view.
    // On the lava course the bottle stands higher in the view, so the lava shows below it.
    const float above = Variant() == WaterBottle::kModeLava ? kLavaCameraAbove : kCameraAbove;
    aim = {current_.x + (target_.x - current_.x) * kCameraLead, (current_.topY + target_.topY) * 0.5f + above};
  }
  rv::Transform& cam = m_camera->gameObject()->transform();
  rv::Vec3 at = cam.localPosition();
  const float k = snap ? 1.f : 1.f - std::exp(-kCameraRate * dt);
  at.x += (aim.x - at.x) * k;
  const float y = at.y + (aim.y - at.y) * k;
  // On the lava course the camera also climbs by itself (CameraLavaMode), hurrying the
  // player, but never so far that the bottle leaves the view.
  at.y = Variant() == WaterBottle::kModeLava && !snap ? std::min(std::max(at.y, y), aim.y + kLavaCameraLead) : y;
  cam.SetLocalPosition(at);
  if (m_objectBackdrop) m_objectBackdrop->transform().SetLocalPosition({at.x, at.y, 0.f});
  // The floor and the lava reach far to each side: they are moved (and so their static bodies
  // placed again) only when the camera nears an end, or the floor's height changes.
  if (m_objectFloor) {
    const float low = std::min(current_.topY, target_.topY) - kFloorBelow;
    const rv::Vec3 f = m_objectFloor->transform().localPosition();
    if (snap || std::fabs(f.x - at.x) > kRecentre || f.y != low) m_objectFloor->transform().SetLocalPosition({at.x, low, 0.f});
  }
  if (m_objectLava && m_objectLava->activeSelf()) {
    rv::Vec3 lava = m_objectLava->transform().localPosition();
    if (snap || std::fabs(lava.x - at.x) > kRecentre) {
      lava.x = at.x;
      m_objectLava->transform().SetLocalPosition(lava);
    }
    if (m_objectGlow) m_objectGlow->transform().SetLocalPosition({lava.x, lava.y + m_lavaHalfHeight, 0.f});
  }
}

void BottleFlipGame::UpdateArc() {
  if (!m_objectArc) return;
  const bool show = state_ == K::HOLD || state_ == K::READY;
  if (m_objectArc->activeSelf() != show) m_objectArc->SetActive(show);
  if (!show) return;
  const rv::Vec2 b = BottlePosition();
  m_objectArc->transform().SetLocalPosition({b.x, b.y, 0.f});
  const float strength = BottleThrow::Strength(HoldSeconds());
  const float dir = Direction();
  const size_t n = m_listArcDots.size();
  for (size_t i = 0; i < n; ++i) {
    rv::SpriteRenderer* dot = m_listArcDots[i];
    const float f = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
    // Over the top, from behind the bottle towards the throw.
    const float a = (dir > 0.f ? 160.f - 140.f * f : 20.f + 140.f * f) * kPi / 180.f;
    dot->gameObject()->transform().SetLocalPosition({std::cos(a) * kArcRadius, std::sin(a) * kArcRadius, 0.f});
    const bool lit = state_ == K::HOLD && f <= strength + 1e-4f;
    const rv::Color hot = f < 0.5f ? rv::Color(0.45f + f, 0.95f, 0.35f, 1.f) : rv::Color(1.f, 1.7f - f * 1.4f, 0.25f, 1.f);
    dot->color = lit ? hot : rv::Color(1.f, 1.f, 1.f, 0.22f);
  }
}

void BottleFlipGame::UpdateWind(float dt) {
  const bool windy = windPush_ != 0.f && state_ != K::CHOOSE;
  if (m_wind && m_camera) m_wind->SetPos(m_camera->gameObject()->transform().localPosition());
  for (size_t i = 0; i < m_listLeaves.size(); ++i) {
    rv::SpriteRenderer* leaf = m_listLeaves[i];
    rv::GameObject* o = leaf->gameObject();
    if (o->activeSelf() != windy) o->SetActive(windy);
    if (!windy) continue;
    rv::Vec3 p = o->transform().localPosition();
    const float phase = static_cast<float>(i) * 1.7f + static_cast<float>(engine().time().time) * 2.f;
    p.x += windPush_ * 1.2f * dt;
    p.y += std::sin(phase) * 0.6f * dt;
    if (p.x > kLeafSpan) p.x -= 2.f * kLeafSpan;
    if (p.x < -kLeafSpan) p.x += 2.f * kLeafSpan;
    o->transform().SetLocalPosition(p);
    o->transform().SetLocalEulerAngles({0.f, 0.f, phase * 40.f});
  }
  if (m_textWind && shownWind_ != (windy ? windPush_ : 0.f)) {
    shownWind_ = windy ? windPush_ : 0.f;
    if (!windy) {
      m_textWind->text.clear();
    } else {
      const int pct = static_cast<int>(std::lround(WindManager::GetIntensity(std::fabs(windPush_))));
      m_textWind->text = std::string(windPush_ > 0.f ? "WIND >> " : "<< WIND ") + std::to_string(pct) + "%";
    }
  }
}

void BottleFlipGame::UpdateHud() {
  const int32_t score = m_keeper.GetScore(), best = m_keeper.GetBestScore();
  if (m_textScore && score != shownScore_) m_textScore->text = std::to_string(score);
  if (m_textBest && best != shownBest_) m_textBest->text = "BEST " + std::to_string(best);
  if (m_textCourse && (score != shownScore_ || best != shownBest_))
    m_textCourse->text = std::string(VariantName(Variant())) + "  " + std::to_string(Variant());
  shownScore_ = score;
  shownBest_ = best;
}

// ---- buttons and the bot -------------------------------------------------------------------

void BottleFlipGame::OnButtonDown(ZButton* button) {
  if (IsButton(button, "btn_game")) Press();
}

void BottleFlipGame::OnButtonUp(ZButton* button) {
  if (HandleFrameButtonUp(button)) return;
  if (IsButton(button, "btn_game")) {
    if (state_ == K::HOLD)
      Release();
    else if (state_ == K::OVER && runEndShown_)
      Retry();
    return;
  }
  if (IsButton(button, "btn_bottle_course")) {
    if (state_ != K::HOLD && state_ != K::FLIGHT) {
      if (state_ == K::OVER || state_ == K::READY) m_keeper.StartRun();
      ShowChooser();
    }
    return;
  }
  const std::string& name = button->gameObject()->name();
  constexpr std::string_view kChoice = "btn_bottle_variant_";
  if (state_ == K::CHOOSE && name.size() > kChoice.size() && name.compare(0, kChoice.size(), kChoice) == 0)
    StartVariant(VariantAt(std::atoi(name.c_str() + kChoice.size())));
}

MiniGameBotMove BottleFlipGame::BotMove() const {
  using BK = MiniGameBotMove::Kind;
  switch (state_) {
    case K::CHOOSE: {
      const int32_t i = std::max(0, IndexOf(Variant()));
      return {BK::Tap, "btn_bottle_variant_" + std::to_string(i)};
    }
    case K::READY: {
      if (!ReadyToThrow() || !SpinnerReady() || !AimHold()) return {};
      // A gliding platform: throw when it will be back in the middle of its glide as the
      // bottle comes down on it.
      if (target_.moving && Variant() != WaterBottle::kModeSpinner) {
        const rv::Vec2 v = BottleThrow::Velocity(BottleThrow::Strength(*AimHold()), 1.f);
        const float flight = BottleThrow::FallTime(v.y, LaunchPoint().y - (target_.topY + BottleThrow::kSize.y * 0.5f));
        const float x = m_placer.GlideXAt(target_, engine().time().time + *AimHold() + flight);
        if (std::fabs(x - target_.x) > 0.25f) return {};
      }
      // The drone: throw when it will have drifted where a throw firm enough to clear its own
      // platform while it turns comes down on it.
      if (target_.drone && Variant() != WaterBottle::kModeSpinner && *AimHold() < kBotMinDroneHold) return {};
      return {BK::Press, "btn_game"};
    }
    case K::HOLD: {
      const std::optional<float> aim = AimHold();
      if (!aim || HoldSeconds() + 0.5f / 60.f >= *aim) return {BK::Release, {}};
      return {};
    }
    case K::FLIGHT: return {};
    case K::OVER: return runEndShown_ ? MiniGameBotMove{BK::Tap, "btn_game"} : MiniGameBotMove{};
  }
  return {};
}

// ---- frame queries -------------------------------------------------------------------------

bool BottleFlipGame::RunGoing() const {
  return state_ != K::CHOOSE && state_ != K::OVER && !m_keeper.IsResults();
}

std::string BottleFlipGame::GameStateName() const { return kStateNames[static_cast<int>(state_)]; }

void BottleFlipGame::AddDumpFields(std::vector<MiniGameField>& out) const {
  const rv::Vec2 p = BottlePosition();
  float angle = 0.f, spin = 0.f;
  int64_t flip = 0;
  if (m_bottle) {
    flip = m_bottle->isFlipped;
    angle = Mod360(m_bottle->transform().eulerAngles().z);
    if (auto* body = m_bottle->gameObject()->GetComponent<rv::Rigidbody2D>()) spin = body->angularVelocity();
  }
  out.push_back({"course", std::string(VariantName(Variant()))});
  out.push_back({"flip_state", flip});
  out.push_back({"angle", double{angle}});
  out.push_back({"angular_velocity", double{spin}});
  out.push_back({"x", double{p.x}});
  out.push_back({"y", double{p.y}});
  out.push_back({"platform", int64_t{CurrentPlatform()}});
  out.push_back({"target", int64_t{target_.number}});
  out.push_back({"lava", double{LavaTop()}});
  out.push_back({"lava_rising", m_cameraLava && m_cameraLava->m_isLavaRising});
  out.push_back({"hold", double{HoldSeconds()}});
  out.push_back({"wind", double{windPush_}});
}
