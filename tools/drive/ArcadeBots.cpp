#include "tools/drive/ArcadeBots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneLevel.h"
#include "arcade/FDRocketLander.h"
#include "arcade/LandingPads.h"
#include "arcade/LevelCourse.h"
#include "arcade/PoleObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"

namespace rv::basketball {

namespace {
// The lander's flight plan, in units, units/s and degrees.
constexpr float kCruiseAbovePads = 70.f;  // height over the higher pad while travelling
constexpr float kOverPad = 6.f;           // lined up when this close to the pad's middle
constexpr float kMaxTilt = 28.f, kFinalTilt = 6.f;
constexpr float kTouchDownSpeed = -14.f;  // well inside the hard-landing limit
constexpr float kRocketHalfHeight = 15.f;

// Flap-and-land as the character flies it: units, seconds.
constexpr float kTurnPerFlap = 60.f;       // degrees a flap turns it (flight profile 0)
constexpr float kFeetBelow = 13.f;         // from its middle to its feet
constexpr float kFallAcceleration = 1000.f;  // gravity and the falling force together
constexpr float kFastFlapSeconds = 0.3f;
}  // namespace

void LanderBot::BeforeFrame(Engine& engine, const FDRocketLander& lander, Vec2 playPoint) {
  Input& in = engine.input();
  if (!lander.m_rigidbodyRocket || !lander.m_pads || lander.wrecked()) {
    if (pressed_) in.Queue({InputEvent::Type::PointerUp, {pressX_, playPoint.y}});
    pressed_ = false;
    return;
  }
  const Vec3 at = lander.m_rigidbodyRocket->gameObject()->transform().position();
  const Vec2 v = lander.RocketVelocity();
  const Vec2 pad = lander.m_pads->TargetTop();
  const GameObject* rest = lander.m_pads->rest();
  const float restTop = rest ? rest->transform().position().y + 8.f : pad.y;
  const float dx = pad.x - at.x;
  const bool over = std::fabs(dx) < kOverPad && std::fabs(v.x) < 8.f;

  // Sideways: a speed towards the pad that shrinks as it nears, by tilting the thrust.
  const float wantVx = std::clamp(dx * 1.1f, -60.f, 60.f);
  const float tiltLimit = std::fabs(dx) < 25.f ? kFinalTilt : kMaxTilt;
  // A positive angle leans the nose left, so the thrust pushes towards -x.
  const float tilt = std::clamp(-(wantVx - v.x) * 0.6f, -tiltLimit, tiltLimit);

  // Up and down: cruise over both pads, then sink onto the target once lined up.
  const float cruise = std::max(pad.y, restTop) + kCruiseAbovePads;
  const float floorY = pad.y + kRocketHalfHeight;
  float wantVy;
  if (over || (std::fabs(dx) < 15.f && at.y < cruise))
    // Brisk down to a little above the pad, then a steady soft sink onto it.
    wantVy = at.y - floorY > 30.f ? std::clamp((floorY - at.y) * 1.2f, -45.f, -8.f) : kTouchDownSpeed;
  else
    wantVy = std::clamp((cruise - at.y) * 1.5f, -60.f, 60.f);
  const bool burn = v.y < wantVy && lander.fuel() > 0.f;

  if (burn && !pressed_) {
    pressed_ = true;
    pressX_ = playPoint.x;
    keptAtPress_ = lander.m_currentRocketRotation;
    in.Queue({InputEvent::Type::PointerDown, {pressX_, playPoint.y}});
    return;  // the press lands first; the drag follows from the next frame
  } else if (!burn && pressed_) {
    pressed_ = false;
    in.Queue({InputEvent::Type::PointerUp, {pressX_ + (tilt - keptAtPress_), playPoint.y}});
    return;
  }
  // While pressed the angle follows the finger from the kept one.
  if (pressed_) in.Queue({InputEvent::Type::PointerMove, {pressX_ + (tilt - keptAtPress_), playPoint.y}});
}

bool LevelBot::BeforeFrame(Engine& engine, const FDGamesceneLevel& level, Vec2 playPoint) {
  Input& in = engine.input();
  if (up_) {
    in.Queue({InputEvent::Type::PointerUp, playPoint});
    up_ = false;
    return false;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return false;
  }
  const FDCharacter* c = level.Character;
  if (!c || !c->body() || level.m_eModeState == MODE_STATE_LEVEL::DIE) return false;
  const Vec3 at = c->transform().position();
  const float vy = c->body()->velocity().y;
  // The nearest gap ahead, and the next pad.
  float target = at.y;
  float gapX = 1e9f;
  if (const LevelCourse* course = level.m_course) {
    std::vector<PoleObject*> poles;
    if (course->m_rootSpawned) course->m_rootSpawned->GetComponentsInChildren(poles);
    for (const PoleObject* p : poles) {
      const float px = p->transform().position().x;
      // Until the character is clear of the pipes (half a pipe and its own radius past them).
      if (px + 30.f > at.x && px < gapX) {
        gapX = px;
        target = p->transform().position().y + course->m_gapOffset;
      }
    }
    if (const GameObject* pad = course->NextPad(at.x)) {
      const float padX = pad->transform().position().x;
      if (padX < gapX) {
        // Every flap turns the character a sixth of a turn: it lands on its feet after a
        // whole number of turns. Flaps still owed before it is upright again:
        const float a = std::fmod(std::fmod(c->transform().localEulerAngles().z, 360.f) + 360.f, 360.f);
        const int owed = (6 - static_cast<int>(std::lround(a / kTurnPerFlap)) % 6) % 6;
        const bool upright = std::fabs(std::remainder(a, 360.f)) < 8.f;
        const float top = course->PadTop(pad);
        const float dx = padX - at.x;
        const float toPad = dx / FDGamesceneLevel::kForwardSpeed;  // seconds to the pad's middle
        const float half = course->m_padWidth * 0.5f - 6.f;
        if (upright && owed == 0) {
          // Over the pad, or high enough to glide onto it: let it drop on its feet.
          const float drop = at.y - (top + kFeetBelow);
          const float fall = drop > 0.f ? std::sqrt(2.f * drop / kFallAcceleration) : 0.f;
          if (std::fabs(dx) < half || (dx > 0.f && fall > (dx - half) / FDGamesceneLevel::kForwardSpeed)) return false;
        } else if (owed > 0 && toPad < kFastFlapSeconds * static_cast<float>(owed) + 0.6f && at.y < top + 140.f) {
          // Not upright with the pad near: the owed flaps come quickly, climbing.
          if (vy > 80.f) return false;
          target = at.y + 20.f;
        } else {
          // Clear of the pad (a tilted body meeting it is lost).
          target = top + 45.f;
        }
      }
    }
  }
  const bool idle = level.m_eModeState == MODE_STATE_LEVEL::IDLE;
  // A flap climbs some 35 units: flapping from below the middle keeps it inside a gap.
  if (!idle && (at.y > target - 12.f || vy > 0.f)) return false;
  in.Queue({InputEvent::Type::PointerDown, playPoint});
  up_ = true;
  cooldown_ = 6;
  return true;
}

}  // namespace rv::basketball
