#include "minigames/bottle/BottleCoursePlacer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "minigames/bottle/DroneController.h"
#include "minigames/bottle/FidgetSpinnerPlatform.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/bottle/PlatformSpinning.h"
#include "minigames/bottle/WaterBottle.h"

namespace {
constexpr const char* kShelfNames[3] = {"Shelf1", "Shelf2", "Shelf3"};
// The shelves' places on the spinner, degrees at spinner angle 0.
constexpr float kShelfAngles[3] = {270.f, 30.f, 150.f};
// From this score on the spinner rises and falls.
constexpr int32_t kSpinnerBobScore = 12;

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

// ---- the platform pool ---------------------------------------------------------------------

PlatformObject* BottleCoursePlacer::PlatformFor(int32_t number) const {
  if (m_listPlatforms.empty()) return nullptr;
  return m_listPlatforms[static_cast<size_t>(number) % m_listPlatforms.size()];
}

void BottleCoursePlacer::PlacePlatform(PlatformObject* p, const PlatformSpec& s) {
  if (!p) return;
  const size_t i = static_cast<size_t>(s.number) % m_listPlatforms.size();
  specs_[i] = s;
  rv::GameObject* o = p->gameObject();
  rv::Engine& e = o->engine();
  e.tweens().CancelAll(o);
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
  glideStart_[i] = e.time().time;
  if (s.moving) e.tweens().MoveLocalX(o, s.x + s.moveRange, s.moveSeconds).SetLoopPingPong();
  if (s.stepped)
    if (auto* spin = o->GetComponent<PlatformSpinning>()) spin->MakeSpin();
}

CourseStep BottleCoursePlacer::LayOut(int32_t variant, int32_t from, uint64_t seed) {
  const bool spinner = variant == WaterBottle::kModeSpinner;
  for (PlatformObject* p : m_listPlatforms) p->gameObject()->SetActive(!spinner);
  if (m_objectDroneAnchor) m_objectDroneAnchor->SetActive(false);
  if (m_spinner) m_spinner->gameObject()->SetActive(spinner);
  if (m_objectSpinnerHub) m_objectSpinnerHub->SetActive(spinner);
  CourseStep step;
  if (spinner) {
    step.current.number = from;
    step.target.number = from + 1;
    if (m_spinner) {
      m_spinner->MoveVertical(false);
      m_spinner->gameObject()->transform().SetLocalPosition({0.f, 0.f, 0.f});
    }
    spinnerPending_ = true;
    return step;
  }
  // The platforms up to the current one are laid out from the start (the same every time for
  // a seed); the pool holds the current one and those after it.
  PlatformSpec s = BottleCourse::Start();
  for (int32_t n = 1; n <= from; ++n) s = BottleCourse::Next(variant, n, seed, s);
  // The bottle stands on the current one: it stays still at the middle of its glide.
  step.current = s;
  step.current.moving = step.current.stepped = false;
  PlacePlatform(PlatformFor(from), step.current);
  for (int32_t n = from + 1; n < from + kPlatformPool; ++n) {
    s = BottleCourse::Next(variant, n, seed, s);
    PlacePlatform(PlatformFor(n), s);
  }
  generated_ = from + kPlatformPool - 1;
  step.target = specs_[static_cast<size_t>(from + 1) % m_listPlatforms.size()];
  return step;
}

CourseStep BottleCoursePlacer::Landed(int32_t variant, int32_t score, uint64_t seed) {
  CourseStep step;
  const size_t i = static_cast<size_t>(score) % m_listPlatforms.size();
  step.current = specs_[i];
  rv::GameObject* o = m_listPlatforms[i]->gameObject();
  o->engine().tweens().CancelAll(o);
  if (auto* spin = o->GetComponent<PlatformSpinning>()) spin->Stop();
  m_listPlatforms[i]->isMoving = 0;
  // Where it stopped under the bottle; a slab stopped mid-turn would leave the bottle standing
  // on a slope.
  step.current.x = o->transform().localPosition().x;
  if (step.current.stepped) {
    const float turn = o->transform().localEulerAngles().z;
    const float level = std::round(turn / 180.f) * 180.f;
    step.levelled = turn != level;
    if (step.levelled) o->transform().SetLocalEulerAngles({0.f, 0.f, level});
  }
  if (step.current.drone) {
    const rv::Vec2 top = DroneTop();
    step.current.x = top.x;
    step.current.topY = top.y;
  }
  step.current.moving = step.current.stepped = false;
  specs_[i] = step.current;
  PlatformSpec s = specs_[static_cast<size_t>(generated_) % m_listPlatforms.size()];
  while (generated_ < score + kPlatformPool - 1) {
    s = BottleCourse::Next(variant, ++generated_, seed, s);
    PlacePlatform(PlatformFor(generated_), s);
  }
  step.target = specs_[static_cast<size_t>(score + 1) % m_listPlatforms.size()];
  return step;
}

float BottleCoursePlacer::GlideXAt(const PlatformSpec& s, double time) const {
  const size_t i = static_cast<size_t>(s.number) % kPlatformPool;
  return s.x - s.moveRange + 2.f * s.moveRange * PingPong(time - glideStart_[i], s.moveSeconds);
}

void BottleCoursePlacer::KeepStandsUpright() {
  for (size_t i = 0; i < m_listPlatforms.size() && i < standTurn_.size(); ++i) {
    rv::GameObject* o = m_listPlatforms[i]->gameObject();
    const float turn = o->transform().localEulerAngles().z;
    if (turn == standTurn_[i]) continue;
    standTurn_[i] = turn;
    // In the slab's turned frame: the way back to upright.
    const float a = -turn * 3.14159265f / 180.f;
    const float c = std::cos(a), s = std::sin(a);
    auto stand = [&](rv::GameObject* g, float up) {
      if (!g) return;
      g->transform().SetLocalPosition({-s * up, c * up, 0.f});
      g->transform().SetLocalEulerAngles({0.f, 0.f, -turn});
    };
    if (i < m_listPillars.size() && m_listPillars[i]) stand(m_listPillars[i]->gameObject(), -BottleCourse::kThickness * 0.5f);
    if (i < m_listLabels.size() && m_listLabels[i]) stand(m_listLabels[i]->gameObject(), -kNumberBelow);
    if (i < m_listCoins.size()) stand(m_listCoins[i], kCoinAbove);
  }
}

// ---- the drone -----------------------------------------------------------------------------

void BottleCoursePlacer::NewRun() {
  if (m_drone) m_drone->Die();
}

void BottleCoursePlacer::PlaceDrone(const PlatformSpec& s) {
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

void BottleCoursePlacer::PatrolDrone() {
  if (!m_drone || !m_objectDroneAnchor || !m_objectDroneAnchor->activeSelf()) return;
  // It turns at the ends of its beat, as if it had bumped into something there.
  const float x = m_drone->gameObject()->transform().localPosition().x * m_droneAnchorScale;
  if (x > kDronePatrol && m_drone->m_curDirection == BallDirection::RIGHT) m_drone->m_curDirection = BallDirection::LEFT;
  if (x < -kDronePatrol && m_drone->m_curDirection == BallDirection::LEFT) m_drone->m_curDirection = BallDirection::RIGHT;
}

rv::Vec2 BottleCoursePlacer::DroneTop() const {
  if (!m_drone || !m_objectCourse) return {};
  const rv::Vec3 p = m_objectCourse->transform().InverseTransformPoint(m_drone->gameObject()->transform().position());
  return {p.x, p.y + kDroneSize.y * 0.5f};
}

rv::Vec2 BottleCoursePlacer::DroneTopIn(float seconds) const {
  const rv::Vec2 now = DroneTop();
  if (!m_drone || seconds <= 0.f) return now;
  // The drone's own flight, frame by frame in its anchor's units (DroneController::Update and
  // PatrolDrone's turns).
  constexpr float kStep = 1.f / 60.f;  // s
  const rv::Vec3 start = m_drone->gameObject()->transform().localPosition();
  rv::Vec2 p{start.x, start.y};
  BallDirection dir = m_drone->m_curDirection;
  float vy = m_drone->m_droneYMoveSpeed;
  const float climb = 0.5f * (DroneController::MIN_DRONE_SPEED + DroneController::MAX_DRONE_SPEED) + m_drone->m_droneMoveProgression;
  const float patrol = kDronePatrol / m_droneAnchorScale;
  for (float t = 0.f; t < seconds && dir != BallDirection::STOP; t += kStep) {
    if (p.x > patrol && dir == BallDirection::RIGHT) dir = BallDirection::LEFT;
    if (p.x < -patrol && dir == BallDirection::LEFT) dir = BallDirection::RIGHT;
    if (p.y > DroneController::kTopY) vy = -climb;
    else if (p.y < DroneController::kBottomY) vy = climb;
    const float h = std::min(kStep, seconds - t);
    p.x += (dir == BallDirection::RIGHT ? m_drone->m_droneXMoveSpeed : -m_drone->m_droneXMoveSpeed) * h;
    p.y += vy * h;
  }
  return {now.x + (p.x - start.x) * m_droneAnchorScale, now.y + (p.y - start.y) * m_droneAnchorScale};
}

// ---- the spinner ---------------------------------------------------------------------------

bool BottleCoursePlacer::SpinnerDue() const {
  return spinnerPending_ && FidgetSpinnerPlatform::instance() == m_spinner;
}

rv::GameObject* BottleCoursePlacer::ShelfObject(int n) const {
  if (!m_spinner) return nullptr;
  return n == 1 ? m_spinner->m_Platform1 : n == 2 ? m_spinner->m_Platform2 : m_spinner->m_Platform3;
}

rv::GameObject* BottleCoursePlacer::CurrentShelf() const {
  if (!m_spinner) return nullptr;
  for (int n = 1; n <= 3; ++n)
    if (m_spinner->GetCurrentPlatformName() == kShelfNames[n - 1]) return ShelfObject(n);
  return nullptr;
}

rv::GameObject* BottleCoursePlacer::TargetShelf() const {
  rv::GameObject* current = CurrentShelf();
  for (int n = 1; n <= 3; ++n) {
    rv::GameObject* s = ShelfObject(n);
    if (!s || s == current || !s->activeSelf()) continue;
    if (!s->children().empty() && s->children().front()->activeSelf()) return s;
  }
  return nullptr;
}

rv::Vec2 BottleCoursePlacer::TargetShelfTop() const {
  rv::GameObject* t = TargetShelf();
  if (!t || !m_objectCourse) return {};
  const rv::Vec3 p = m_objectCourse->transform().InverseTransformPoint(t->transform().position());
  return {p.x, p.y + kShelfHalfThickness};
}

rv::Vec2 BottleCoursePlacer::TargetShelfTopIn(float seconds) const {
  const rv::Vec2 top = TargetShelfTop();
  if (!m_spinner || !m_objectCourse || !TargetShelf() || seconds <= 0.f) return top;
  const rv::Vec3 c = m_objectCourse->transform().InverseTransformPoint(m_spinner->transform().position());
  // The shelf keeps level, its place turns about the hub (counter-clockwise for a positive speed).
  const float a = m_spinner->m_rotationSpeed * seconds * 3.14159265f / 180.f;
  const float dx = top.x - c.x, dy = top.y - c.y;
  return {c.x + dx * std::cos(a) - dy * std::sin(a), c.y + dx * std::sin(a) + dy * std::cos(a)};
}

float BottleCoursePlacer::SpinnerHeight() const {
  return m_spinner ? m_spinner->gameObject()->transform().localPosition().y : 0.f;
}

rv::GameObject* BottleCoursePlacer::PlaceSpinnerLevel(int32_t score) {
  spinnerPending_ = false;
  rv::GameObject* current = CurrentShelf();
  rv::GameObject* target = TargetShelf();
  if (!m_spinner || !current || !target) return nullptr;
  int c = 0, t = 0;
  for (int n = 1; n <= 3; ++n) {
    if (ShelfObject(n) == current) c = n - 1;
    if (ShelfObject(n) == target) t = n - 1;
  }
  // The two shelves side by side, the target rising as the spinner turns on (counter-
  // clockwise), so the bottle meets it about level: at the bottom, the current one on the left,
  // when the target comes next counter-clockwise; else at the top, the current one on the left.
  // (A target sinking towards the bottle would tip it over as it lands.)
  const bool ccw = Mod360(kShelfAngles[t] - kShelfAngles[c]) < 180.f;
  const float phi = (ccw ? 210.f : 150.f) - kShelfAngles[c];
  m_spinner->gameObject()->transform().SetLocalEulerAngles({0.f, 0.f, Mod360(phi)});
  NumberShelves(score);
  // The shelves follow their arms at once (the spinner keeps them level every frame).
  for (int n = 1; n <= 3; ++n)
    if (rv::GameObject* s = ShelfObject(n)) s->transform().SetRotation(rv::Quat{});
  return current;
}

void BottleCoursePlacer::NumberShelves(int32_t score) {
  rv::GameObject* current = CurrentShelf();
  for (int n = 1; n <= 3; ++n) {
    rv::GameObject* s = ShelfObject(n);
    if (!s) continue;
    if (auto* p = s->GetComponent<PlatformObject>()) p->currentNumber = s == current ? score : score + 1;
  }
}

void BottleCoursePlacer::SpinnerLanded(int32_t score) {
  NumberShelves(score);
  if (!m_spinner) return;
  m_spinner->UpdateRotSpeed(static_cast<float>(score));
  if (score >= kSpinnerBobScore) m_spinner->MoveVertical(true);
}

void BottleCoursePlacer::CatchUpSpinner(int32_t landings) {
  if (!m_spinner) return;
  for (int32_t n = 1; n <= landings; ++n) m_spinner->UpdateRotSpeed(static_cast<float>(n));
  if (landings >= kSpinnerBobScore) m_spinner->MoveVertical(true);
}
