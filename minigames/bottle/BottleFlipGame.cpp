#include "minigames/bottle/BottleFlipGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZButton.h"
#include "minigames/bottle/BottleThrow.h"
#include "minigames/bottle/CameraLavaMode.h"
#include "minigames/bottle/DroneController.h"
#include "minigames/bottle/FidgetSpinnerPlatform.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/bottle/PlatformSpinning.h"
#include "minigames/bottle/WaterBottle.h"
#include "minigames/bottle/WindManager.h"

namespace keys = rv::game::keys;

namespace {
using K = BottleFlipGame::BOTTLE_STATE;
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
constexpr float kShelfHalfThickness = 0.18f;
constexpr float kLeafSpan = 7.f;         // play units each side of the camera
const char* const kStateNames[] = {"CHOOSE", "READY", "HOLD", "FLIGHT", "OVER"};
constexpr const char* kShelfNames[3] = {"Shelf1", "Shelf2", "Shelf3"};
// The shelves' places on the spinner, degrees at spinner angle 0.
constexpr float kShelfAngles[3] = {270.f, 30.f, 150.f};

float Mod360(float a) {
  a = std::fmod(a, 360.f);
  return a < 0.f ? a + 360.f : a;
}
// 0 → 1 → 0 over two legs of `leg` seconds.
float PingPong(double t, float leg) {
  if (leg <= 0.f) return 0.f;
  const double u = std::fmod(std::max(t, 0.0) / leg, 2.0);
  return static_cast<float>(u <= 1.0 ? u : 2.0 - u);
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
  if (m_drone) m_drone->Die();
  runSeed_ = (static_cast<uint64_t>(engine().random().NextU32()) << 32) | engine().random().NextU32();
  LayOut(runSeed_);
  ShowHintIfNew();
  if (m_textMessage) m_textMessage->text.clear();
}

void BottleFlipGame::Retry() {
  if (state_ == K::OVER) NewRun();
}

// ---- the course ----------------------------------------------------------------------------

PlatformObject* BottleFlipGame::PlatformFor(int32_t number) const {
  if (m_listPlatforms.empty()) return nullptr;
  return m_listPlatforms[static_cast<size_t>(number) % m_listPlatforms.size()];
}

void BottleFlipGame::PlacePlatform(PlatformObject* p, const PlatformSpec& s) {
  if (!p) return;
  const size_t i = static_cast<size_t>(s.number) % m_listPlatforms.size();
  specs_[i] = s;
  rv::GameObject* o = p->gameObject();
  engine().tweens().CancelAll(o);
  if (auto* spin = o->GetComponent<PlatformSpinning>()) spin->Stop();
  // The drone stands in for this one.
  o->SetActive(!s.drone);
  if (s.drone) {
    PlaceDrone(s);
    return;
  }
  p->currentNumber = s.number;
  p->isMoving = s.moving || s.stepped ? 1 : 0;
  p->defaultHeight = s.topY;
  const float x = s.moving ? s.x - s.moveRange : s.x;
  o->transform().SetLocalPosition({x, s.topY - BottleCourse::kThickness * 0.5f, 0.f});
  o->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
  if (auto* box = o->GetComponent<rv::BoxCollider2D>()) box->SetSize({s.width, BottleCourse::kThickness});
  if (i < m_listSlabs.size() && m_listSlabs[i]) m_listSlabs[i]->size = {s.width, BottleCourse::kThickness};
  if (i < m_listPillars.size() && m_listPillars[i]) m_listPillars[i]->size.x = s.width * 0.62f;
  if (i < m_listLabels.size() && m_listLabels[i]) m_listLabels[i]->SetText(std::to_string(s.number));
  if (i < m_listCoins.size() && m_listCoins[i]) m_listCoins[i]->SetActive(s.coin);
  glideStart_[i] = engine().time().time;
  if (s.moving) engine().tweens().MoveLocalX(o, s.x + s.moveRange, s.moveSeconds).SetLoopPingPong();
  if (s.stepped)
    if (auto* spin = o->GetComponent<PlatformSpinning>()) spin->MakeSpin();
}

void BottleFlipGame::PlaceDrone(const PlatformSpec& s) {
  if (!m_drone || !m_objectDroneAnchor) return;
  m_objectDroneAnchor->SetActive(true);
  // It starts one unit over its anchor, level with the platform's place, and wanders from two
  // below it to two above.
  const float start = 1.f;
  m_objectDroneAnchor->transform().SetLocalPosition({s.x, s.topY - kDroneSize.y * 0.5f - start, 0.f});
  rv::GameObject* d = m_drone->gameObject();
  if (auto* body = d->GetComponent<rv::Rigidbody2D>()) {
    body->SetBodyType(rv::BodyType::Kinematic);
    body->SetVelocity({0.f, 0.f});
    body->SetAngularVelocity(0.f);
  }
  d->transform().SetLocalPosition({0.f, start / m_droneAnchorScale, 0.f});
  d->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
  m_drone->m_curDirection = BallDirection::LEFT;
  m_drone->m_droneXMoveSpeed = 5.f;
  m_drone->m_droneYMoveSpeed = -5.f;
  if (auto* p = d->GetComponent<PlatformObject>()) {
    p->currentNumber = s.number;
    p->isMoving = 1;
  }
  if (m_textDroneNumber) m_textDroneNumber->SetText(std::to_string(s.number));
}

void BottleFlipGame::PatrolDrone() {
  if (!m_drone || !m_objectDroneAnchor || !m_objectDroneAnchor->activeSelf()) return;
  // It turns at the ends of its beat, as if it had bumped into something there.
  const float x = m_drone->gameObject()->transform().localPosition().x * m_droneAnchorScale;
  if (x > kDronePatrol && m_drone->m_curDirection == BallDirection::RIGHT) m_drone->m_curDirection = BallDirection::LEFT;
  if (x < -kDronePatrol && m_drone->m_curDirection == BallDirection::LEFT) m_drone->m_curDirection = BallDirection::RIGHT;
}

rv::Vec2 BottleFlipGame::DroneTop() const {
  if (!m_drone || !m_objectCourse) return {};
  const rv::Vec3 p = m_objectCourse->transform().InverseTransformPoint(m_drone->gameObject()->transform().position());
  return {p.x, p.y + kDroneSize.y * 0.5f};
}

void BottleFlipGame::LayOut(uint64_t seed) {
  const int32_t v = Variant();
  const bool spinner = v == WaterBottle::kModeSpinner;
  if (m_bottle) engine().tweens().CancelAll(m_bottle->gameObject());
  for (PlatformObject* p : m_listPlatforms) p->gameObject()->SetActive(!spinner);
  if (m_objectDroneAnchor) m_objectDroneAnchor->SetActive(false);
  if (m_spinner) m_spinner->gameObject()->SetActive(spinner);
  if (m_objectSpinnerHub) m_objectSpinnerHub->SetActive(spinner);
  PlatformSpec prev = BottleCourse::Start();
  const int32_t from = std::max(0, m_keeper.GetScore());
  // The platforms up to the current one are laid out from the start (the same every time for
  // a seed); the pool holds the current one and those after it.
  for (int32_t n = 1; n <= from; ++n) prev = BottleCourse::Next(v, n, seed, prev);
  current_ = prev;
  if (!spinner) {
    PlacePlatform(PlatformFor(from), current_);
    PlatformSpec s = current_;
    for (int32_t n = from + 1; n < from + kPlatformPool; ++n) {
      s = BottleCourse::Next(v, n, seed, s);
      PlacePlatform(PlatformFor(n), s);
    }
    generated_ = from + kPlatformPool - 1;
    target_ = specs_[static_cast<size_t>(from + 1) % m_listPlatforms.size()];
  } else {
    current_ = {};
    current_.number = from;
    target_ = current_;
    target_.number = from + 1;
    if (m_spinner) {
      m_spinner->MoveVertical(false);
      m_spinner->gameObject()->transform().SetLocalPosition({0.f, 0.f, 0.f});
    }
    spinnerPending_ = true;
  }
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
  if (spinnerPending_ && FidgetSpinnerPlatform::instance() == m_spinner) PlaceSpinnerLevel();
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
  runSeed_ = seed;
  LayOut(seed);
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

rv::GameObject* BottleFlipGame::ShelfObject(int n) const {
  if (!m_spinner) return nullptr;
  return n == 1 ? m_spinner->m_Platform1 : n == 2 ? m_spinner->m_Platform2 : m_spinner->m_Platform3;
}

rv::GameObject* BottleFlipGame::CurrentShelf() const {
  if (!m_spinner) return nullptr;
  for (int n = 1; n <= 3; ++n)
    if (m_spinner->GetCurrentPlatformName() == kShelfNames[n - 1]) return ShelfObject(n);
  return nullptr;
}

rv::GameObject* BottleFlipGame::TargetShelf() const {
  rv::GameObject* current = CurrentShelf();
  for (int n = 1; n <= 3; ++n) {
    rv::GameObject* s = ShelfObject(n);
    if (!s || s == current || !s->activeSelf()) continue;
    if (!s->children().empty() && s->children().front()->activeSelf()) return s;
  }
  return nullptr;
}

void BottleFlipGame::PlaceSpinnerLevel() {
  spinnerPending_ = false;
  rv::GameObject* current = CurrentShelf();
  rv::GameObject* target = TargetShelf();
  if (!m_spinner || !current || !target) return;
  int c = 0, t = 0;
  for (int n = 1; n <= 3; ++n) {
    if (ShelfObject(n) == current) c = n - 1;
    if (ShelfObject(n) == target) t = n - 1;
  }
  // The two shelves side by side at the bottom: the current one on the left when the target
  // comes next counter-clockwise, else on the right.
  const bool ccw = Mod360(kShelfAngles[t] - kShelfAngles[c]) < 180.f;
  const float phi = (ccw ? 210.f : 330.f) - kShelfAngles[c];
  m_spinner->gameObject()->transform().SetLocalEulerAngles({0.f, 0.f, Mod360(phi)});
  NumberShelves();
  // The shelves follow their arms at once (the spinner keeps them level every frame).
  for (int n = 1; n <= 3; ++n)
    if (rv::GameObject* s = ShelfObject(n)) s->transform().SetRotation(rv::Quat{});
  if (!m_bottle) return;
  m_bottle->Reset();
  m_bottle->m_lastTouched = nullptr;
  rv::GameObject* b = m_bottle->gameObject();
  b->SetParent(current, false);
  b->transform().SetLocalPosition({0.f, kShelfHalfThickness + BottleThrow::kSize.y * 0.5f, 0.f});
  b->transform().SetEulerAngles({0.f, 0.f, 0.f});
}

void BottleFlipGame::NumberShelves() {
  rv::GameObject* current = CurrentShelf();
  const int32_t score = m_keeper.GetScore();
  for (int n = 1; n <= 3; ++n) {
    rv::GameObject* s = ShelfObject(n);
    if (!s) continue;
    if (auto* p = s->GetComponent<PlatformObject>()) p->currentNumber = s == current ? score : score + 1;
  }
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
  if (Variant() == WaterBottle::kModeSpinner) {
    rv::GameObject* t = TargetShelf();
    if (!t || !m_objectCourse) return {};
    const rv::Vec3 p = m_objectCourse->transform().InverseTransformPoint(t->transform().position());
    return {p.x, p.y + kShelfHalfThickness};
  }
  if (target_.drone) return DroneTop();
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
  if (!TargetShelf()) return false;
  const rv::Vec2 l = LaunchPoint(), t = TargetPoint();
  const float dy = t.y - (l.y - BottleThrow::kSize.y * 0.5f - kShelfHalfThickness);
  return std::fabs(dy) < 0.8f && std::fabs(t.x - l.x) > 3.f;
}

bool BottleFlipGame::ReadyToThrow() const {
  return state_ == K::READY && settleTime_ <= 0.f && !spinnerPending_ && !m_keeper.IsResults();
}

std::optional<float> BottleFlipGame::AimHold() const {
  const rv::Vec2 l = LaunchPoint(), t = TargetPoint();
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
  const rv::Vec2 l = LaunchPoint(), t = TargetPoint();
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
    const size_t i = static_cast<size_t>(score) % m_listPlatforms.size();
    current_ = specs_[i];
    rv::GameObject* o = m_listPlatforms[i]->gameObject();
    engine().tweens().CancelAll(o);
    if (auto* spin = o->GetComponent<PlatformSpinning>()) spin->Stop();
    m_listPlatforms[i]->isMoving = 0;
    // Where it stopped under the bottle.
    current_.x = o->transform().localPosition().x;
    if (current_.drone) {
      const rv::Vec2 top = DroneTop();
      current_.x = top.x;
      current_.topY = top.y;
    }
    current_.moving = current_.stepped = false;
    specs_[i] = current_;
    PlatformSpec s = specs_[static_cast<size_t>(generated_) % m_listPlatforms.size()];
    while (generated_ < score + kPlatformPool - 1) {
      s = BottleCourse::Next(Variant(), ++generated_, runSeed_, s);
      PlacePlatform(PlatformFor(generated_), s);
    }
    target_ = specs_[static_cast<size_t>(score + 1) % m_listPlatforms.size()];
  } else {
    current_.number = score;
    target_.number = score + 1;
    NumberShelves();
    if (m_spinner) {
      m_spinner->UpdateRotSpeed(static_cast<float>(score));
      if (score >= 12) m_spinner->MoveVertical(true);
    }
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
  PatrolDrone();
  if (spinnerPending_ && FidgetSpinnerPlatform::instance() == m_spinner) PlaceSpinnerLevel();
  switch (state_) {
    case K::CHOOSE: break;
    case K::READY:
    case K::HOLD:
      settleTime_ = std::max(0.f, settleTime_ - dt);
      if (Variant() == WaterBottle::kModeSpinner) NumberShelves();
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

void BottleFlipGame::FollowCamera(float dt, bool snap) {
  if (!m_camera) return;
  rv::Vec2 aim;
  if (Variant() == WaterBottle::kModeSpinner) {
    aim = {0.f, 1.f};
    if (m_spinner) aim.y += m_spinner->gameObject()->transform().localPosition().y;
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
        const size_t i = static_cast<size_t>(target_.number) % m_listPlatforms.size();
        const rv::Vec2 v = BottleThrow::Velocity(BottleThrow::Strength(*AimHold()), 1.f);
        const float flight = BottleThrow::FallTime(v.y, LaunchPoint().y - (target_.topY + BottleThrow::kSize.y * 0.5f));
        const double at = engine().time().time + *AimHold() + flight - glideStart_[i];
        const float x = target_.x - target_.moveRange + 2.f * target_.moveRange * PingPong(at, target_.moveSeconds);
        if (std::fabs(x - target_.x) > 0.25f) return {};
      }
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
