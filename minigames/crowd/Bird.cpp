/*
 * An arrow's trigger leads to Hit, which takes a hit point and schedules HitRoutine to fix the
 * arrow to the bird shortly after. While points remain the bird is only slowed; the last hit marks
 * it dead, scores, lets Fall push it off and takes it out of the driver's list. Reset releases the
 * stored arrows and restores the hit points.
 */
#include "minigames/crowd/Bird.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "minigames/crowd/CrowdChants.h"
#include "minigames/crowd/PlayScale.h"
#include "shell/RunReport.h"

namespace {
constexpr int32_t kFallDraws = 100;      // [0, 100)
// Draws 70 to 99 tumble, 30 in 100; the other 70 drop straight down.
constexpr int32_t kTumbleFrom = 70;      // a draw from it on tumbles up and away
constexpr rv::Vec2 kTumbleForce{100.f, 500.f};
constexpr float kTumbleGravity = 2.f;
constexpr rv::Vec2 kDropForce{0.f, -500.f};
constexpr int32_t kDropGravityMin = 3, kDropGravityMax = 6;  // [min, max)
constexpr int32_t kHeadshotTorque = -900, kHeadshotTorqueSpan = 100;  // -900 .. -999
constexpr int32_t kBodyTorqueSpan = 400;                              // 0 .. -399
}  // namespace

void Bird::Awake() { body_ = gameObject()->GetComponent<rv::Rigidbody2D>(); }

void Bird::SetChant(int32_t currentbird) {
  const int32_t a = engine().random().Range(0, crowdchants::kDraws);
  const std::string_view chant = crowdchants::Bird(currentbird, a);
  // An empty chant stands for an unknown team and must not wipe the text already shown.
  if (!chant.empty() && m_textChant) m_textChant->SetText(chant);
}

// Dividing by the play scale keeps the headshot ranges in course units: 0.5 world units at scale 2
// count as 0.25, inside the 0.3 range. Without a head marker the bird's own position is used.
float Bird::DistanceToHead(const rv::GameObject* arrow) const {
  const rv::Vec3 head = m_rootHeadshot ? m_rootHeadshot->transform().position() : transform().position();
  const rv::Vec3 at = arrow->transform().position();
  return std::hypot(at.x - head.x, at.y - head.y) / PlayScale(transform());
}

void Bird::OnTriggerEnter2D(rv::Collider2D& other) {
  // A dead bird on its way down takes no more arrows, so it cannot score twice.
  if (m_isAlive && other.gameObject()->CompareTag("Arrow")) Hit(other.gameObject());
}

void Bird::Hit(rv::GameObject* arrow) {
  // Scheduled before the arrow is stored below, which works because the routine reads the fields
  // only when the delay is over.
  engine().tweens().DelayedCall(kHitRoutineDelay, [this] { HitRoutine(); }, gameObject());
  currenthp -= 1;
  if (currenthp > 0) {
    m_objectArrow2 = arrow;
    if (DistanceToHead(arrow) < kHeadshotLogRange) rv::log::Error("Headshot!");
    if (body_) body_->SetVelocity(body_->velocity() + rv::Vec2{-kHitSlowdown * PlayScale(transform()), 0.f});
    return;
  }
  m_isAlive = false;
  if (m_animator) m_animator->SetEnabled(false);
  if (m_textChant) m_textChant->SetText("");
  m_objectArrow = arrow;
  const bool headshot = DistanceToHead(arrow) < kHeadshotRange;
  if (m_report) m_report->Score(headshot ? 2 : 1, true);
  Fall(headshot);
  if (m_listBirds) {
    auto& birds = *m_listBirds;
    // Erasing invalidates iterators at and after the removed entry, so the driver must not be
    // walking the list when a hit can arrive.
    birds.erase(std::remove(birds.begin(), birds.end(), gameObject()), birds.end());
  }
}

void Bird::Fall(bool headshot) {
  rv::Random& r = engine().random();
  const bool tumble = r.Range(0, kFallDraws) >= kTumbleFrom;
  // The upper bound is excluded, so a straight drop gets a gravity of 3, 4 or 5.
  const float gravity = tumble ? kTumbleGravity : static_cast<float>(r.Range(kDropGravityMin, kDropGravityMax));
  const int32_t torque = headshot ? kHeadshotTorque - r.Range(0, kHeadshotTorqueSpan) : -r.Range(0, kBodyTorqueSpan);
  // The check comes after the draws, so a bird without a body uses up as many random numbers as
  // one with it.
  if (!body_) return;
  body_->AddForce((tumble ? kTumbleForce : kDropForce) * PlayScale(transform()));
  body_->SetGravityScale(gravity);
  body_->AddTorque(static_cast<float>(torque));
}

void Bird::HitRoutine() {
  // Each hit schedules its own run, and both fields are visited every time; the parent test keeps
  // a stuck arrow from being turned by another 45 degrees.
  for (rv::GameObject* arrow : {m_objectArrow, m_objectArrow2}) {
    // An arrow stuck by an earlier hit stays as it sits.
    if (!arrow || arrow->parent() == gameObject()) continue;
    arrow->SetParent(gameObject());
    if (auto* box = arrow->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(false);
    rv::Vec3 e = arrow->transform().localEulerAngles();
    e.z += kStuckArrowTurn;
    arrow->transform().SetLocalEulerAngles(e);
    arrow->transform().SetLocalScale({kStuckArrowScale, kStuckArrowScale, kStuckArrowScale});
    if (auto* body = arrow->GetComponent<rv::Rigidbody2D>()) {
      body->SetBodyType(rv::BodyType::Kinematic);
      // A kinematic body keeps its velocity: stopped, it rides along as the bird's child.
      body->SetVelocity({0.f, 0.f});
      body->SetAngularVelocity(0.f);
    }
  }
}

void Bird::Reset() {
  m_isAlive = true;
  if (body_) body_->SetGravityScale(0.f);
  // Going through the addresses lets the loop clear the fields themselves, so a HitRoutine still
  // pending finds no arrow to attach.
  for (rv::GameObject** arrow : {&m_objectArrow, &m_objectArrow2}) {
    if (!*arrow) continue;
    (*arrow)->SetParent(m_objectRootArrows);
    if (auto* body = (*arrow)->GetComponent<rv::Rigidbody2D>()) body->SetBodyType(rv::BodyType::Dynamic);
    *arrow = nullptr;
  }
  currenthp = hp;
}
