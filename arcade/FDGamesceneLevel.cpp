/*
 * Runs a flap-and-land level as a small state machine. A set-up puts the character back, lays the
 * course and waits in IDLE; the first press switches to INGAME, and a death to DIE, where presses
 * and updates do nothing until the level is set up again. While INGAME, each update drives the
 * character forward, then moves the camera and extends the course from its position.
 */
#include "arcade/FDGamesceneLevel.h"

#include "arcade/FDCharacter.h"
#include "arcade/LevelCourse.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZCameraMgr.h"
#include "foundation/ZObjectMgr.h"
#include "shell/RunReport.h"

namespace {
// The first pad stands under the character's start, this far below it and ahead.
constexpr float kFirstPadBelow = 30.f, kFirstPadAhead = 60.f;
}  // namespace

void FDGamesceneLevel::Awake() {
  ZObjectMgr* pool = ZObjectMgr::Instance();
  if (pool && m_course && m_course->m_poleTemplate)
    pool->AddNewObject(m_course->m_poleTemplate, kPoolPoles, m_course->m_rootSpawned);
}

void FDGamesceneLevel::Start() { m_eModeState = MODE_STATE_LEVEL::IDLE; }

void FDGamesceneLevel::Gamescene_Setuplevel(bool hardreset) {
  // A soft set-up keeps a level that is still waiting for its first press. Since Start also leaves
  // IDLE, a soft set-up right after it returns here, and a hard one is needed to lay the course.
  if (!hardreset && m_eModeState == MODE_STATE_LEVEL::IDLE) return;
  if (Character) {
    Character->Reset();
    if (report()) Character->ShowLook(report()->SafeItem());
    rv::GameObject* c = Character->gameObject();
    // Cancelled before the move below, so that no running tween drags the character off its start.
    engine().tweens().CancelAll(c);
    if (rv::GameObject* root = report() ? report()->CharacterRoot() : nullptr)
      c->transform().SetPosition(root->transform().position());
    if (rv::Rigidbody2D* body = Character->body()) {
      // Kinematic keeps gravity from pulling the character down before the first press makes it
      // Dynamic.
      body->SetBodyType(rv::BodyType::Kinematic);
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
    }
  }
  gameObject()->SetActive(true);
  transform().SetLocalEulerAngles({0, 0, 0});
  // Gravity belongs to the whole physics world and the lander sets it too, so each set-up states
  // its own.
  engine().physics().SetGravity({0, -m_worldGravity});
  m_eModeState = MODE_STATE_LEVEL::IDLE;
  rv::log::Warn("Setup Level");
  if (report()) report()->StopPlay();

  UpdateCamera(CameraStats);
  if (m_course && Character) {
    // Read after the character has been moved, as the course is laid from here: a start at (0, 50)
    // puts the first pad at (60, 20).
    const rv::Vec3 at = Character->transform().position();
    m_course->Reset({at.x + kFirstPadAhead, at.y - kFirstPadBelow}, at.x);
  }
  PlaceCamera();
  if (m_hint) m_hint->SetActive(GetTotalAttempts() == 0);
}

void FDGamesceneLevel::Gamescene_ButtonDown() {
  if (m_eModeState == MODE_STATE_LEVEL::DIE) return;
  if (m_eModeState == MODE_STATE_LEVEL::IDLE) {
    m_eModeState = MODE_STATE_LEVEL::INGAME;
    // The set-up left the best on the board: the run counts from its first press.
    if (report()) report()->RestartScore(0);
    if (Character && Character->body()) Character->body()->SetBodyType(rv::BodyType::Dynamic);
    if (m_hint) m_hint->SetActive(false);
  }
  if (ZCameraMgr* cam = ZCameraMgr::instance) engine().tweens().CancelAll(cam->gameObject());
  // The first press has just made the body Dynamic, so it already flaps.
  if (Character && Character->body() && Character->body()->bodyType() == rv::BodyType::Dynamic) Character->Flap();
}

void FDGamesceneLevel::Gamescene_Update() {
  if (m_eModeState != MODE_STATE_LEVEL::INGAME || !Character) return;
  // Only x is overwritten; y keeps what gravity and the flaps have made of it.
  if (rv::Rigidbody2D* body = Character->body()) body->SetVelocity({kForwardSpeed, body->velocity().y});
  PlaceCamera();
  if (m_course) m_course->Extend(Character->transform().position().x);
}

void FDGamesceneLevel::PlaceCamera() {
  if (!Character) return;
  const float x = Character->transform().position().x + kCameraOffsetX;
  if (rv::Camera* cam = rv::Camera::main()) cam->transform().SetPosition({x, kCameraY, kCameraZ});
  if (m_followers) {
    const rv::Vec3 f = m_followers->transform().position();
    m_followers->transform().SetPosition({x, f.y, f.z});
  }
}

void FDGamesceneLevel::Gamescene_Die() { m_eModeState = MODE_STATE_LEVEL::DIE; }

void FDGamesceneLevel::Gamescene_Score() {
  // A landing scores once per pad; a gap's point leaves the pads as they are.
  if (m_course && Character && Character->body() && Character->body()->velocity().y == 0.f)
    m_course->MarkLanded(Character->transform().position().x);
}

void FDGamesceneLevel::Gamescene_Unloadlevel() {
  gameObject()->SetActive(false);
  rv::log::Info("Unload Level");
}
