// The engine's fixed physics step (transform sync, Box2D step, write-back, callback dispatch)
// against a bare b2World::Step of the same bodies. Both worlds are built from one description
// and must end bit-identical, which is checked before anything is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "bench/support/AllocCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace rv;
using physics::kMetresPerUnit;
using physics::kUnitsPerMetre;

// Both courts advance by this same step, and the throw forces are divided by it, so a change moves
// both worlds alike.
constexpr float kDt = Time::kFixedDeltaTime;
constexpr int kStepsPerBlock = 100;  // 2 s of play: throws, rim and board hits, floor bounces
constexpr int kWarmupSteps = 20;     // before allocations are counted
constexpr int kRepetitions = 150;

// ---- the court, described once -------------------------------------------------------------

struct BoxDesc {
  const char* name;
  const char* tag;
  Vec2 local;  // relative to the hoop for hoop parts, else world
  // Full width and height in units; BareCourt halves them because Box2D boxes take half extents.
  Vec2 size;
  bool sensor;
  // True makes the part a child of the hoop in EngineCourt, while BareCourt adds kHoop to its
  // position instead.
  bool onHoop;
  float bounciness;
};
// Rings are placed relative to the hoop and never bounce on the bare side, so they need neither a
// flag nor a bounciness.
struct RingDesc {
  Vec2 local;
  float radius;
};
struct BallDesc {
  Vec2 pos;
  Vec2 force;  // continuous force for the throw step
  float torque;
};

constexpr Vec2 kHoop{400, 500};
constexpr float kBallRadius = 30;
constexpr float kBallBounciness = 0.7f;
constexpr float kBallMass = 1;
constexpr float kBallDrag = 0.1f;
// EngineCourt never sets this, the friction or the density; it relies on the engine's defaults. If
// one of those changes, the copy here must follow or WorldsMatch fails.
constexpr float kAngularDrag = 0.05f;  // Rigidbody2DDef's default
constexpr float kFriction = 0.4f;      // PhysicsMaterial2D's default
constexpr float kDensity = 1e-4f;      // Collider2DDef's default, per unit²

// Both courts walk this table, then the rings, then the balls. Keep that order the same on both
// sides, since Box2D's results can depend on the order in which bodies are created. The floor's
// centre at y -10 with height 20 puts its top at y 0.
const BoxDesc kBoxes[] = {
    {"floor", "Die", {0, -10}, {3000, 20}, false, false, 0.6f},
    {"board", "Board", {90, 60}, {10, 160}, false, true, 0.f},
    {"entrance", "Entrance", {0, 10}, {50, 10}, true, true, 0.f},
    {"exit", "Exit", {0, -30}, {50, 10}, true, true, 0.f},
};
const RingDesc kRings[] = {{{-30, 0}, 4}, {{30, 0}, 4}};

// The first ball starts at (-600, 100) and the last at (170, 137). Neighbours are 70 apart in x
// and 60 across, so none overlap at the start. Dividing by kDt turns a wanted speed into a force:
// with mass 1, one step of 760 / kDt adds 760 units per second. The torque runs from -100000 to
// 87000, so the balls spin both ways.
std::vector<BallDesc> Balls() {
  std::vector<BallDesc> balls;
  for (int i = 0; i < 12; ++i)
    balls.push_back({{-600 + 70.f * i, 100 + 37.f * (i % 5)},
                     {(760.f + 45 * i) / kDt, (820.f + 30 * (i % 4)) / kDt},
                     static_cast<float>(i * 17000 - 100000)});
  return balls;
}

// ---- the engine's world --------------------------------------------------------------------

// What the game's ball and checkers do on every callback, minus changing the motion.
struct ContactReader : Component {
  // Borrowed pointer to the court's own counter, so an EngineCourt must stay where it was built.
  uint64_t* seen;
  explicit ContactReader(uint64_t* s) : seen(s) {}
  // The two tests count separately, so one contact adds 0, 1 or 2.
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (c.CompareTag("Die") || c.CompareTag("Ring") || c.CompareTag("Board")) ++*seen;
    if (c.otherRigidbody && c.otherRigidbody->velocity().y > 100) ++*seen;
  }
  // Adds 2 for the entrance and 1 for any other trigger partner.
  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.gameObject()->CompareTag("Entrance")) ++*seen;
    ++*seen;
  }
};

// Building the court also applies the throw, so a court is good for one run from its first step;
// every measurement makes a new one.
struct EngineCourt {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::vector<GameObject*> balls;
  uint64_t seen = 0;

  EngineCourt() {
    Engine& e = *engine;
    GameObject* hoop = e.CreateObject("hoop");
    hoop->transform().SetPosition({kHoop.x, kHoop.y, 0});
    for (const BoxDesc& s : kBoxes) {
      // Without a parent the local position is the world position, which is what the floor needs.
      GameObject* o = e.CreateObject(s.name, s.onHoop ? hoop : nullptr);
      o->SetTag(s.tag);
      o->transform().SetLocalPosition({s.local.x, s.local.y, 0});
      BoxCollider2DDef d;
      d.size = s.size;
      d.isTrigger = s.sensor;
      d.material.bounciness = s.bounciness;
      o->AddComponent<BoxCollider2D>(d);
      o->AddComponent<ContactReader>(&seen);
    }
    for (const RingDesc& r : kRings) {
      GameObject* o = e.CreateObject("ring", hoop);
      o->SetTag("Ring");
      o->transform().SetLocalPosition({r.local.x, r.local.y, 0});
      CircleCollider2DDef d;
      d.radius = r.radius;
      o->AddComponent<CircleCollider2D>(d);
    }
    for (const BallDesc& b : Balls()) {
      GameObject* o = e.CreateObject("ball");
      o->SetTag("BALL");
      o->transform().SetPosition({b.pos.x, b.pos.y, 0});
      // The scale of 60 times the default radius 0.5 gives the 30 units of kBallRadius.
      const float scale = 2 * kBallRadius;
      o->transform().SetLocalScale({scale, scale, scale});
      auto* rb = o->AddComponent<Rigidbody2D>();
      CircleCollider2DDef d;  // radius 0.5, scaled like the game's balls
      d.material.bounciness = kBallBounciness;
      o->AddComponent<CircleCollider2D>(d);
      o->AddComponent<ContactReader>(&seen);
      rb->SetMass(kBallMass);
      rb->SetDrag(kBallDrag);
      rb->AddForce(b.force);
      rb->AddTorque(b.torque);
      balls.push_back(o);
    }
  }

  // Drives the physics world directly instead of through Engine::Frame, so the rest of a frame
  // stays out of the timing.
  void Step() {
    PhysicsWorld& w = engine->physics();
    w.Step(kDt);
    w.DispatchCallbacks();
  }
  float X(size_t i) const { return balls[i]->transform().position().x * kMetresPerUnit; }
};

// ---- the same bodies in a bare Box2D world -------------------------------------------------

b2Vec2 Metres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }

struct BareCourt {
  // EngineCourt leaves gravity at the engine's default, which this value has to equal.
  b2World world{Metres({0, -981})};
  std::vector<b2Body*> balls;

  BareCourt() {
    for (const BoxDesc& s : kBoxes) {
      b2BodyDef bd;
      // The hoop is neither turned nor scaled, so adding the offset is enough: the board lands at
      // (490, 560).
      bd.position = Metres(s.onHoop ? Vec2{kHoop.x + s.local.x, kHoop.y + s.local.y} : s.local);
      b2Body* body = world.CreateBody(&bd);
      b2PolygonShape box;
      // Sizes are multiplied by kMetresPerUnit while positions are divided by kUnitsPerMetre. The
      // two forms can round differently, so swapping one for the other may break the exact match.
      box.SetAsBox(s.size.x * 0.5f * kMetresPerUnit, s.size.y * 0.5f * kMetresPerUnit,
                   b2Vec2(0, 0), 0);
      AddFixture(body, box, s.bounciness, s.sensor);
    }
    for (const RingDesc& r : kRings) {
      b2BodyDef bd;
      bd.position = Metres({kHoop.x + r.local.x, kHoop.y + r.local.y});
      b2Body* body = world.CreateBody(&bd);
      b2CircleShape circle;
      circle.m_radius = r.radius * 1.f * kMetresPerUnit;
      AddFixture(body, circle, 0.f, false);
    }
    for (const BallDesc& b : Balls()) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = Metres(b.pos);
      bd.angularDamping = kAngularDrag;
      bd.linearDamping = kBallDrag;
      b2Body* body = world.CreateBody(&bd);
      b2CircleShape circle;
      circle.m_radius = 0.5f * (2 * kBallRadius) * kMetresPerUnit;
      AddFixture(body, circle, kBallBounciness, false);
      // The explicit mass, with the inertia scaled along.
      body->ResetMassData();
      b2MassData md;
      body->GetMassData(&md);
      // Box2D gives the inertia about the body's origin. This moves it to the centre of mass,
      // scales it by the mass ratio, and the lines below move it back. A ball of radius 30 at
      // density 1e-4 weighs about 0.283, so its inertia grows about 3.54 times.
      const float inertia = (md.I - md.mass * b2Dot(md.center, md.center)) * (kBallMass / md.mass);
      md.mass = kBallMass;
      md.I = inertia + md.mass * b2Dot(md.center, md.center);
      body->SetMassData(&md);
      body->ApplyForceToCenter(Metres(b.force), true);
      // Torque is force times length, so it takes the unit conversion twice where the force takes
      // it once.
      body->ApplyTorque(b.torque * (1.f / (kUnitsPerMetre * kUnitsPerMetre)), true);
      balls.push_back(body);
    }
  }

  // CreateFixture clones the shape, so callers may pass a local one.
  static void AddFixture(b2Body* body, const b2Shape& shape, float bounciness, bool sensor) {
    b2FixtureDef fd;
    fd.shape = &shape;
    // Areas in square metres are smaller by the square of the unit factor, so the density grows by
    // it and the mass stays the same.
    fd.density = kDensity * kUnitsPerMetre * kUnitsPerMetre;
    fd.friction = kFriction;
    fd.restitution = bounciness;
    // A speed of 100 units per second, below which Box2D lets a contact settle instead of
    // bouncing.
    fd.restitutionThreshold = 100.f / kUnitsPerMetre;
    fd.isSensor = sensor;
    body->CreateFixture(&fd);
  }

  void Step() {
    world.Step(kDt, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
  }
  float X(size_t i) const { return balls[i]->GetPosition().x; }
};

// ---- checks and measurements ---------------------------------------------------------------

bool WorldsMatch() {
  EngineCourt a;
  BareCourt b;
  for (int i = 0; i < kStepsPerBlock; ++i) {
    a.Step();
    b.Step();
  }
  for (size_t i = 0; i < a.balls.size(); ++i) {
    const Vec3 p = a.balls[i]->transform().position();
    const b2Vec2 q = b.balls[i]->GetPosition();
    // Compared exactly, with no tolerance, and a NaN counts as a mismatch too. Only the final
    // positions are checked, not the rotations.
    if (p.x != q.x * kUnitsPerMetre || p.y != q.y * kUnitsPerMetre) {
      std::fprintf(stderr, "ball %zu: engine (%g, %g) bare (%g, %g)\n", i, p.x, p.y,
                   q.x * kUnitsPerMetre, q.y * kUnitsPerMetre);
      return false;
    }
  }
  // A run without a single callback also fails, because the engine's dispatch would then have had
  // nothing to do.
  return a.seen > 0;
}

// Returns microseconds for the whole block of steps. The court is built before the first clock
// reading and destroyed after the second, so neither is counted.
template <class Court>
double TimeBlock() {
  Court c;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kStepsPerBlock; ++i) c.Step();
  const auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(c.X(0));
  return std::chrono::duration<double, std::micro>(t1 - t0).count();
}

// Takes a copy, so the caller's order is kept. The input must not be empty; for an even count it
// returns the upper middle value, index 75 of 150.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class Court>
void BM_Block(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration needs a new court, since the throw acts only at the start and the balls slow
    // down afterwards.
    Court c;
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerBlock; ++i) c.Step();
    benchmark::DoNotOptimize(c.X(0));
  }
  // One item is one step, so the reported rate is steps per second.
  state.SetItemsProcessed(state.iterations() * kStepsPerBlock);
}
BENCHMARK_TEMPLATE(BM_Block, EngineCourt)->Name("engine_fixed_step_x100");
BENCHMARK_TEMPLATE(BM_Block, BareCourt)->Name("bare_box2d_step_x100");

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // A mismatch ends the program with status 1, before any ratio is printed.
  if (!WorldsMatch()) {
    std::fprintf(stderr, "the engine's world and the bare world diverged\n");
    return 1;
  }
  std::printf("CHECK worlds_bit_identical_after_%d_steps yes\n", kStepsPerBlock);

  // Interleaved, so that both sides see the same machine state.
  std::vector<double> engineTimes, bareTimes;
  for (int r = 0; r < kRepetitions; ++r) {
    engineTimes.push_back(TimeBlock<EngineCourt>());
    bareTimes.push_back(TimeBlock<BareCourt>());
  }
  const double engineUs = Median(engineTimes);
  const double bareUs = Median(bareTimes);

  EngineCourt court;
  for (int i = 0; i < kWarmupSteps; ++i) court.Step();
  // Lets the report show how many callbacks the counted steps handled, since zero allocations say
  // little if nothing was dispatched.
  const uint64_t seenBefore = court.seen;
  alloc::StartCounting();
  // Covers the remaining 80 steps, and the whole of each step, not just the dispatch.
  for (int i = kWarmupSteps; i < kStepsPerBlock; ++i) court.Step();
  const uint64_t allocs = alloc::StopCounting();

  std::printf("median per step: engine %.2f us, bare Box2D %.2f us; callbacks in counted window %llu\n",
              engineUs / kStepsPerBlock, bareUs / kStepsPerBlock,
              static_cast<unsigned long long>(court.seen - seenBefore));
  // The targets are only printed; missing one does not change the exit status.
  std::printf("RATIO fixed_step_vs_bare_box2d %.3f target <= 1.15\n", engineUs / bareUs);
  std::printf("ALLOCS contact_dispatch %llu target == 0\n", static_cast<unsigned long long>(allocs));
  return 0;
}
