/*
 * Flies the drone by writing its local position each frame, while collisions choose its heading
 * and speed. A bottle landing halts it through the STOP direction, and another bump sets it moving
 * again.
 */
#include "minigames/bottle/DroneController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSlot.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/ZAudioMgr.h"

DroneController* DroneController::instance() { return rv::SceneSlot<DroneController>::Get(); }

void DroneController::Start() {
  rv::SceneSlot<DroneController>::Set(this);
  m_curDirection = BallDirection::LEFT;
}

void DroneController::OnDestroy() {
  // A drone registered later keeps its slot when this one is destroyed.
  if (instance() == this) rv::SceneSlot<DroneController>::Set(nullptr);
}

float DroneController::DrawSpeed() {
  return engine().random().Range(MIN_DRONE_SPEED + m_droneMoveProgression,
                                 MAX_DRONE_SPEED + m_droneMoveProgression);
}

void DroneController::Update() {
  // In its parent's frame: a course scales its drone's flight by the drone's parent.
  rv::Vec3 p = transform().localPosition();
  // The sign is forced rather than flipped, so redrawing on each frame outside the band still
  // steers back in: above 31 with progression 1, the speed is between -3 and -5.
  if (p.y > kTopY)
    m_droneYMoveSpeed = -DrawSpeed();
  else if (p.y < kBottomY)
    m_droneYMoveSpeed = DrawSpeed();
  if (m_curDirection == BallDirection::STOP) return;
  const float dt = engine().time().deltaTime;
  const float dx = m_curDirection == BallDirection::RIGHT ? m_droneXMoveSpeed : -m_droneXMoveSpeed;
  p.x += dx * dt;
  p.y += m_droneYMoveSpeed * dt;
  transform().SetLocalPosition(p);
}

void DroneController::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (c.gameObject && c.gameObject->name() == "WaterBottle") {
    BottleLanded();
    return;
  }
  if (m_hitSfx)
    if (ZAudioMgr* audio = ZAudioMgr::Existing()) audio->PlaySFX(m_hitSfx);
  m_droneXMoveSpeed = DrawSpeed();
  // Undoes the Kinematic type set by BottleLanded.
  if (auto* body = gameObject()->GetComponent<rv::Rigidbody2D>())
    body->SetBodyType(rv::BodyType::Dynamic);
  // From STOP the drone leaves to the right.
  m_curDirection =
      m_curDirection == BallDirection::LEFT ? BallDirection::RIGHT : m_curDirection == BallDirection::RIGHT ? BallDirection::LEFT : BallDirection::RIGHT;
  if (engine().random().Range(0, 100) >= 50) m_droneYMoveSpeed = -m_droneYMoveSpeed;
}

void DroneController::BottleLanded() {
  m_curDirection = BallDirection::STOP;
  if (auto* body = gameObject()->GetComponent<rv::Rigidbody2D>()) {
    body->SetBodyType(rv::BodyType::Kinematic);
    body->SetVelocity({0.f, 0.f});
    body->SetAngularVelocity(0.f);
  }
  // Affects later draws only: the first landing shifts the 2 to 4 range to 2.5 to 4.5, while the
  // current speeds stay.
  m_droneMoveProgression += 0.5f;
}
