/*
 * Turns the flappy scene into a press-or-wait decision. Next picks the nearest pole not yet
 * cleared, turns its pipe colliders into a band of heights for the character's centre, and
 * compares that band with the height predicted one frame ahead. Positions, speed and gravity are
 * read again at every call, so nothing has to be reset between runs.
 */
#include "tools/drive/FlappyPilot.h"

#include <vector>

#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneFlappy.h"
#include "arcade/FlightProfile.h"
#include "arcade/PoleObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/RunReport.h"

namespace rv::basketball {

namespace {
constexpr float kMargin = 3.f;        // units kept clear of a pipe's mouth
constexpr float kFrame = 1.f / 60.f;  // seconds

const BoxCollider2D* PipeBox(const GameObject* pipe) { return pipe ? pipe->GetComponent<BoxCollider2D>() : nullptr; }
}  // namespace

std::unique_ptr<ArcadePilot> PilotFor(const FDGamesceneInstance* mode) {
  // Next casts the mode to FDGamesceneFlappy unchecked, so this dynamic_cast is what makes a
  // FlappyPilot fit its mode. Other modes, and null, get no pilot.
  if (dynamic_cast<const FDGamesceneFlappy*>(mode)) return std::make_unique<FlappyPilot>();
  return nullptr;
}

Vec2 FlappyPilot::SafeBand(const PoleObject& pole, float radius) {
  const BoxCollider2D* top = PipeBox(pole.m_topPipeObject);
  const BoxCollider2D* bottom = PipeBox(pole.m_bottomPipeObject);
  // With a pipe collider missing, the band is so wide that Next finds no reason to flap.
  if (!top || !bottom) return {-1e9f, 1e9f};
  return {bottom->Bounds().max.y + radius + kMargin, top->Bounds().min.y - radius - kMargin};
}

const PoleObject* FlappyPilot::NextPole(const FDGamesceneFlappy& mode, float x, float radius) {
  if (!mode.m_rootSpawnedObjects) return nullptr;
  std::vector<PoleObject*> poles;
  mode.m_rootSpawnedObjects->GetComponentsInChildren(poles);
  const PoleObject* best = nullptr;
  float bestRight = 0;
  for (const PoleObject* p : poles) {
    const BoxCollider2D* top = PipeBox(p->m_topPipeObject);
    if (!top) continue;
    const float right = top->Bounds().max.x + radius;  // cleared once past its far edge
    // With a far edge at 100 and radius 10, the pole counts until the centre is beyond 110.
    if (right < x) continue;
    if (!best || right < bestRight) {
      best = p;
      bestRight = right;
    }
  }
  return best;
}

// Height gained until gravity stops the climb, v²/2g: 300 units/s under 900 units/s² rises 50.
// Without downward gravity the climb has no top, so the huge result never fits a gap.
float FlappyPilot::FlapRise(float vy, float gravity) { return gravity > 0.f ? vy * vy / (2.f * gravity) : 1e9f; }

std::optional<PilotPress> FlappyPilot::Next(Engine& engine, FDGamesceneInstance& mode) {
  auto& flappy = static_cast<FDGamesceneFlappy&>(mode);
  FDCharacter* c = flappy.Character;
  if (!c || !c->body()) return std::nullopt;
  if (flappy.m_eModeState == MODE_STATE_LEVEL::DIE) return std::nullopt;
  if (flappy.m_eModeState == MODE_STATE_LEVEL::IDLE) return PilotPress{};  // the first press starts the run
  const Rigidbody2D* body = c->body();
  const auto* circle = c->gameObject()->GetComponent<CircleCollider2D>();
  const float radius = circle ? circle->radius() : 0.f;
  const Vec3 p = c->transform().position();
  const float vy = body->velocity().y;
  const float gravity = -engine.physics().gravity().y * body->gravityScale();
  const float ahead = p.y + vy * kFrame - 0.5f * gravity * kFrame * kFrame;

  const PoleObject* pole = NextPole(flappy, p.x, radius);
  // Without a pole ahead, hold the height of the last gap.
  const Vec2 band = pole ? SafeBand(*pole, radius) : Vec2{p.y - 20.f, p.y + 20.f};
  const FlightProfile& profile = FlightProfiles::Of(mode.report() ? mode.report()->GetBirdType() : 0);
  const float rise = FlapRise(profile.flapVelocity.y, gravity);
  const bool low = ahead < band.x;
  const bool roomToClimb = ahead + rise < band.y;
  // A low character that is already falling flaps even when the climb doesn't fit; one still
  // rising waits for room.
  if (low && (roomToClimb || vy < 0.f)) return PilotPress{};
  return std::nullopt;
}

}  // namespace rv::basketball
