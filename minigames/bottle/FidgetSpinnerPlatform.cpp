/*
 * Each frame Update levels the shelves and advances the spinner's z angle, while BottleLanded
 * hands out the roles of occupied, target and hidden shelf. Start and MoveVertical(false) both go
 * through BottleLanded with "Shelf1", so a run begins from the same state as a restart. The bottle
 * finds the spinner through the scene slot and compares the stored shelf name before it reports a
 * new landing.
 */
#include "minigames/bottle/FidgetSpinnerPlatform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSlot.h"
#include "engine/tween/TweenSystem.h"

namespace {
constexpr const char* kShelfNames[3] = {"Shelf1", "Shelf2", "Shelf3"};

void Show(rv::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Gives nullptr for a missing or childless shelf, which Show accepts, so callers need no checks of
// their own.
rv::GameObject* Marker(rv::GameObject* shelf) {
  return shelf && !shelf->children().empty() ? shelf->children().front() : nullptr;
}
}  // namespace

FidgetSpinnerPlatform* FidgetSpinnerPlatform::instance() {
  return rv::SceneSlot<FidgetSpinnerPlatform>::Get();
}

rv::GameObject* FidgetSpinnerPlatform::Shelf(int n) const {
  return n == 1 ? m_Platform1 : n == 2 ? m_Platform2 : m_Platform3;
}

void FidgetSpinnerPlatform::Start() {
  m_rotationSpeed = kStartSpeed;
  rv::SceneSlot<FidgetSpinnerPlatform>::Set(this);
  BottleLanded("Shelf1");
}

void FidgetSpinnerPlatform::OnDestroy() {
  // The slot is cleared only while it still holds this object, so a spinner registered later keeps
  // its place.
  if (instance() == this) rv::SceneSlot<FidgetSpinnerPlatform>::Set(nullptr);
}

void FidgetSpinnerPlatform::Update() {
  for (int n = 1; n <= 3; ++n)
    if (rv::GameObject* s = Shelf(n)) s->transform().SetRotation(rv::Quat{});
  rv::Vec3 e = transform().localEulerAngles();
  e.z += m_rotationSpeed * engine().time().deltaTime;
  transform().SetLocalEulerAngles(e);
}

void FidgetSpinnerPlatform::BottleLanded(const std::string& p_currentPlatformName, bool) {
  m_currentPlatform = p_currentPlatformName;
  int on = 0;
  for (int n = 1; n <= 3; ++n)
    if (p_currentPlatformName == kShelfNames[n - 1]) on = n;
  // An unknown name has been stored by now, but the shelves keep their roles.
  if (on == 0) return;
  // The two free shelves in ascending order: on 1 gives 2 and 3, on 2 gives 1 and 3, on 3 gives 1
  // and 2.
  const int lower = on == 1 ? 2 : 1;
  const int higher = on == 3 ? 2 : 3;
  const int target = engine().random().Range(0, 100) < 50 ? higher : lower;
  const int hidden = target == higher ? lower : higher;
  Show(Shelf(target), true);
  Show(Marker(Shelf(target)), true);
  Show(Shelf(hidden), false);
  Show(Shelf(on), true);
  Show(Marker(Shelf(on)), false);
}

void FidgetSpinnerPlatform::UpdateRotSpeed(float p_level) {
  // Steps add up: from 15, calls at levels 8, 9 and 10 leave 15, 25 and 35, until
  // MoveVertical(false) restores the start speed.
  if (p_level >= static_cast<float>(kFastLevel)) m_rotationSpeed += kSpeedStep;
}

void FidgetSpinnerPlatform::MoveVertical(bool p_isMoveVertical) {
  if (p_isMoveVertical) {
    // A repeated call must not stack a second tween with a target 10 units further up.
    if (m_isMoveVertical) return;
    const float y = transform().localPosition().y + kVerticalTravel;
    engine().tweens().MoveLocalY(gameObject(), y, kVerticalSeconds).SetLoopPingPong();
    m_isMoveVertical = true;
    return;
  }
  m_rotationSpeed = kStartSpeed;
  engine().tweens().CancelAll(gameObject());
  m_isMoveVertical = false;
  BottleLanded("Shelf1");
}
