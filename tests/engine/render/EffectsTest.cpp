// Particle emitters and trails: emission, lifetimes, motion, the fixed pools, and drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace rv::test {
namespace {

// Drives particle emitters and trails through small scripted scenes and checks how many particles
// or points live, how they move and which pixels they colour. Time moves in two ways: whole engine
// frames of a sixtieth of a second, or direct Simulate calls that step one emitter alone in
// hundredths. Emitters are built from a definition filled in beforehand, then fed by Emit, bursts
// or a rate. The drawing tests render after the scene is set up and probe single pixels.
constexpr float kDt = 1.f / 60.f;

class Effects : public RenderFixture {
 protected:
  ParticleEmitter* AddEmitter(const ParticleEmitterDef& def, Vec2 pos = {}) {
    GameObject* g = engine->CreateObject("emitter");
    g->transform().SetPosition({pos.x, pos.y, 0});
    return g->AddComponent<ParticleEmitter>(def);
  }
  // Rounds to the nearest whole frame, since a float quotient just under a whole number would lose
  // a frame if truncated: 0.5 s gives 30 frames, 0.6 s gives 36.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) engine->Frame(kDt);
  }
  // A 100 s lifetime outlasts these tests, so counts change only through emission, Clear or Stop,
  // and zero speed keeps particles where they were born.
  static ParticleEmitterDef LongLived() {
    ParticleEmitterDef d;
    d.startLifetime = {100, 100};
    d.startSpeed = {0, 0};
    return d;
  }
};

TEST_F(Effects, EmitBurstsAndRateFillThePoolAndNoMore) {
  ParticleEmitterDef d = LongLived();
  d.maxParticles = 10;
  ParticleEmitter* e = AddEmitter(d);
  e->Emit(4);
  EXPECT_EQ(e->particleCount(), 4);
  e->Emit(20);  // the pool holds 10: the rest are dropped
  EXPECT_EQ(e->particleCount(), 10);
  e->Clear();
  EXPECT_EQ(e->particleCount(), 0);

  ParticleEmitterDef b = LongLived();
  b.maxParticles = 100;
  b.duration = 1.f;
  // Each burst pairs a time in the cycle with a particle count: 5 at the start, 3 more at 0.5 s.
  b.bursts[0] = {0.f, 5};
  b.bursts[1] = {0.5f, 3};
  b.burstCount = 2;
  ParticleEmitter* burst = AddEmitter(b);
  engine->Frame(kDt);  // started from the next frame on
  burst->Play();
  engine->Frame(kDt);
  EXPECT_EQ(burst->particleCount(), 5);
  // With the frame above this makes 31 frames, about 0.517 s, just past the second burst.
  Run(0.5f);
  EXPECT_EQ(burst->particleCount(), 8);
  Run(0.6f);
  EXPECT_FALSE(burst->isPlaying());  // one cycle, not looping
  EXPECT_TRUE(burst->isAlive());
  EXPECT_EQ(burst->particleCount(), 8);

  ParticleEmitterDef r = LongLived();
  r.maxParticles = 100;
  r.rateOverTime = 30.f;
  r.duration = 1.f;
  r.playOnEnable = true;
  ParticleEmitter* rate = AddEmitter(r);
  Run(1.0f);
  // 30 per second over 1 s gives 30; the tolerance of one allows for where the first and last
  // frames fall.
  EXPECT_NEAR(rate->particleCount(), 30, 1);
}

TEST_F(Effects, LoopingCyclesBurstAgain) {
  ParticleEmitterDef d = LongLived();
  d.duration = 0.5f;
  d.looping = true;
  d.bursts[0] = {0.f, 2};
  d.burstCount = 1;
  ParticleEmitter* e = AddEmitter(d);
  e->Play();
  e->Simulate(0.01f);
  EXPECT_EQ(e->particleCount(), 2);
  // Bursts fall at 0, 0.5 and 1.0 s, so 3 x 2 = 6 particles. Ending 0.06 s past the last one keeps
  // summed float steps from deciding the result.
  for (int i = 0; i < 105; ++i) e->Simulate(0.01f);  // 1.06 s: two more cycles began
  EXPECT_EQ(e->particleCount(), 6);
  EXPECT_TRUE(e->isPlaying());
  e->Stop();
  EXPECT_FALSE(e->isPlaying());
  EXPECT_EQ(e->particleCount(), 6);  // the live ones finish their lives
  e->Stop(true);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->isAlive());
  // Deactivating the object ends the effect too.
  e->Play();
  // Stop(true) emptied the pool, so a count of 2 shows that Play restarted the cycle at its
  // opening burst.
  e->Simulate(0.01f);
  EXPECT_EQ(e->particleCount(), 2);
  e->gameObject()->SetActive(false);
  EXPECT_FALSE(e->isAlive());
}

TEST_F(Effects, ParticlesLiveTheirLifetimeUnderGravityAndDrag) {
  ParticleEmitterDef d;
  d.startLifetime = {0.5f, 0.5f};
  d.startSpeed = {0, 0};
  d.gravityModifier = 1.f;
  ParticleEmitter* e = AddEmitter(d, {10, 20});
  e->Emit(1);
  const int steps = 30;  // 0.3 s
  for (int i = 0; i < steps; ++i) e->Simulate(0.01f);
  const ParticleEmitter::Particle& p = e->particle(0);
  const float t = steps * 0.01f;
  EXPECT_NEAR(p.position.x, 10.f, 1e-3f);
  // The tolerance is 5% of a 44.1 unit fall, about 2.2, because adding up 0.01 s steps does not
  // land exactly on the closed formula.
  EXPECT_NEAR(p.position.y, 20.f - 0.5f * ParticleEmitterDef::kGravity * t * t, 0.05f * 0.5f * 981.f * t * t);
  // 51 steps make 0.51 s, one step beyond the 0.5 s lifetime.
  for (int i = 0; i < 21; ++i) e->Simulate(0.01f);
  EXPECT_EQ(e->particleCount(), 0);

  ParticleEmitterDef slow;
  slow.startLifetime = {10, 10};
  slow.startSpeed = {100, 100};
  slow.coneAngle = 0;
  slow.drag = 2.f;
  ParticleEmitter* s = AddEmitter(slow);
  s->Emit(1);
  for (int i = 0; i < 50; ++i) s->Simulate(0.01f);
  // Exponential decay at rate 2 for 0.5 s would leave about 37 of the 100, so the bound of 50 does
  // not depend on the exact stepping formula.
  EXPECT_LT(s->particle(0).velocity.Length(), 100.f * 0.5f);
}

struct DirectionCase {
  float emitterAngle;
  Vec2 expected;
};

TEST_F(Effects, ConeFollowsTheEmittersUpAxis) {
  // Angles turn counter-clockwise about z: 90 degrees takes up (0, 1) to left (-1, 0).
  const DirectionCase cases[] = {{0, {0, 1}}, {90, {-1, 0}}, {180, {0, -1}}, {-90, {1, 0}}};
  for (const DirectionCase& c : cases) {
    ParticleEmitterDef d;
    d.startSpeed = {50, 50};
    d.coneAngle = 0;
    ParticleEmitter* e = AddEmitter(d);
    e->transform().SetEulerAngles({0, 0, c.emitterAngle});
    // The turn has to come before Emit, as the velocity is read straight after birth with no step
    // in between.
    e->Emit(1);
    EXPECT_NEAR(e->particle(0).velocity.x, c.expected.x * 50.f, 1e-3f) << c.emitterAngle;
    EXPECT_NEAR(e->particle(0).velocity.y, c.expected.y * 50.f, 1e-3f) << c.emitterAngle;
  }
  // A circle sends them all around.
  ParticleEmitterDef ring;
  ring.shape = ParticleEmitterDef::Shape::Circle;
  ring.maxParticles = 200;
  ParticleEmitter* e = AddEmitter(ring);
  e->Emit(200);
  int left = 0, down = 0;
  for (int i = 0; i < e->particleCount(); ++i) {
    left += e->particle(i).velocity.x < 0;
    down += e->particle(i).velocity.y < 0;
  }
  // An even spread puts about 100 of 200 on each side; 60 leaves wide room for chance.
  EXPECT_GT(left, 60);
  EXPECT_GT(down, 60);
}

TEST_F(Effects, PausedTimeFreezesParticles) {
  ParticleEmitterDef d;
  d.startLifetime = {0.2f, 0.2f};
  ParticleEmitter* e = AddEmitter(d);
  engine->Frame(kDt);
  e->Emit(3);
  engine->time().timeScale = 0.f;
  // A full second of frames, five times the lifetime, would end all three particles if their age
  // ignored the time scale.
  Run(1.f);
  EXPECT_EQ(e->particleCount(), 3);
  engine->time().timeScale = 1.f;
  Run(0.3f);
  EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(Effects, EmittersAreDrawnWhereTheirParticlesAre) {
  ParticleEmitterDef d = LongLived();
  d.startSize = {16, 16};
  d.sprite = Sprite::Solid({1, 0, 0, 1});
  d.colorOverLifeEnd = Color::White();
  ParticleEmitter* world = AddEmitter(d, {-40, 0});
  ParticleEmitter* local = AddEmitter([&] {
    ParticleEmitterDef l = d;
    l.worldSpace = false;
    l.sprite = Sprite::Solid({0, 1, 0, 1});
    return l;
  }(), {40, 0});
  engine->Frame(kDt);
  world->Emit(1);
  local->Emit(1);
  // Moving the emitters afterwards moves only the locally simulated particle.
  world->transform().SetPosition({-40, 100, 0});
  local->transform().SetPosition({40, 100, 0});
  Draw();
  // World (0, 0) is at screen (80, 160) with y growing downwards, so (-40, 0) lands on (40, 160)
  // and the moved local particle at (40, 100) on (120, 60).
  EXPECT_TRUE(PixelNear(At(40, 160), {1, 0, 0}));
  EXPECT_TRUE(PixelNear(At(120, 160), kBackground));
  EXPECT_TRUE(PixelNear(At(120, 60), {0, 1, 0}));
}

TEST_F(Effects, TrailKeepsRecentPointsInItsRing) {
  GameObject* g = engine->CreateObject("ball");
  TrailRenderer* trail = g->AddComponent<TrailRenderer>(8);
  trail->time = 0.5f;
  trail->minVertexDistance = 4.f;
  engine->Frame(kDt);
  EXPECT_EQ(trail->pointCount(), 1);
  engine->Frame(kDt);  // standing still adds nothing
  EXPECT_EQ(trail->pointCount(), 1);
  for (int i = 1; i <= 5; ++i) {
    g->transform().SetPosition({i * 10.f, 0, 0});
    engine->Frame(kDt);
  }
  EXPECT_EQ(trail->pointCount(), 6);
  // Only 21 frames, 0.35 s, pass after the first point, less than the trail's 0.5 s, so points are
  // lost here to the ring's size and not to age.
  for (int i = 6; i <= 20; ++i) {  // more than the ring holds: the oldest go
    g->transform().SetPosition({i * 10.f, 0, 0});
    engine->Frame(kDt);
  }
  EXPECT_EQ(trail->pointCount(), 8);
  trail->emitting = false;
  Run(0.6f);  // every point outlived the trail's time
  EXPECT_EQ(trail->pointCount(), 0);
  trail->emitting = true;
  // An empty trail takes a point at once, although the ball has not moved the minimum distance.
  engine->Frame(kDt);
  EXPECT_EQ(trail->pointCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->pointCount(), 0);
}

TEST_F(Effects, TrailIsDrawnAlongItsPath) {
  GameObject* g = engine->CreateObject("ball");
  g->transform().SetPosition({-60, 0, 0});
  TrailRenderer* trail = g->AddComponent<TrailRenderer>(32);
  trail->time = 10.f;
  trail->startWidth = trail->endWidth = 20.f;
  trail->startColor = trail->endColor = {1, 1, 0, 1};
  // Thirteen points fit the ring of 32 and none reaches 10 s, so the whole path is still there to
  // draw.
  for (int i = 0; i <= 12; ++i) {
    g->transform().SetPosition({-60.f + i * 10.f, 0, 0});
    engine->Frame(kDt);
  }
  offscreen.Render(*engine);
  for (int x : {30, 60, 100, 130}) EXPECT_TRUE(PixelNear(At(x, 160), {1, 1, 0}, 10)) << x;
  // The band covers screen x 20 to 140 and reaches 10 pixels either side of y 160; this probe lies
  // 20 above it, the next 10 before its start.
  EXPECT_TRUE(PixelNear(At(80, 140), kBackground));
  EXPECT_TRUE(PixelNear(At(10, 160), kBackground));
}

}  // namespace
}  // namespace rv::test
