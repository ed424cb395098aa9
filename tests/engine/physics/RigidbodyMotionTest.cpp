#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace rv {
namespace {

using test::Frames;
using test::MakeBall;

constexpr float kDt = Time::kFixedDeltaTime;

// How one fixed step changes a body's velocity: v1 = (v0 + dt·(g·gravityScale + F/m)) / (1 + dt·drag)
// for a continuous force F, or v0 + J/m at once for an impulse J.
struct LinearCase {
  const char* name;
  ForceMode mode;
  Vec2 push;  // force or impulse; zero for none
  float mass;
  float gravityScale;
  float drag;
  Vec2 v0;
};

TEST(RigidbodyMotion, OneStepVelocityChange) {
  const LinearCase cases[] = {
      {"continuous force", ForceMode::Force, {500, -200}, 2, 0, 0, {0, 0}},
      {"force on a heavier body", ForceMode::Force, {500, 0}, 8, 0, 0, {10, 0}},
      {"impulse", ForceMode::Impulse, {300, 150}, 3, 0, 0, {0, 0}},
      {"no gravity", ForceMode::Force, {0, 0}, 1, 0, 0, {0, 0}},
      {"gravity", ForceMode::Force, {0, 0}, 1, 1, 0, {0, 0}},
      {"double gravity", ForceMode::Force, {0, 0}, 1, 2, 0, {0, 0}},
      {"drag", ForceMode::Force, {0, 0}, 1, 0, 5, {100, -50}},
      {"force with gravity and drag", ForceMode::Force, {100, 100}, 0.5f, 1, 2, {30, 0}},
  };
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    auto b = MakeBall(engine, "ball", {0, 0});
    b.rb->SetMass(c.mass);
    b.rb->SetGravityScale(c.gravityScale);
    b.rb->SetDrag(c.drag);
    b.rb->SetVelocity(c.v0);
    const Vec2 g = engine.physics().gravity() * c.gravityScale;
    Vec2 want;
    if (c.mode == ForceMode::Impulse) {
      b.rb->AddForce(c.push, ForceMode::Impulse);
      const Vec2 now = c.v0 + c.push / c.mass;
      EXPECT_NEAR(b.rb->velocity().x, now.x, 1e-3f);  // at once, before any step
      EXPECT_NEAR(b.rb->velocity().y, now.y, 1e-3f);
      want = (now + g * kDt) / (1 + kDt * c.drag);
    } else {
      b.rb->AddForce(c.push);
      EXPECT_NEAR(b.rb->velocity().x, c.v0.x, 1e-4f);  // nothing happens before the step
      EXPECT_NEAR(b.rb->velocity().y, c.v0.y, 1e-4f);
      want = (c.v0 + (g + c.push / c.mass) * kDt) / (1 + kDt * c.drag);
    }
    engine.Frame(kDt);
    EXPECT_NEAR(b.rb->velocity().x, want.x, 1e-3f);
    EXPECT_NEAR(b.rb->velocity().y, want.y, 1e-3f);
    // A continuous force acts on one step only.
    engine.Frame(kDt);
    const Vec2 next = (want + g * kDt) / (1 + kDt * c.drag);
    EXPECT_NEAR(b.rb->velocity().x, next.x, 1e-3f);
    EXPECT_NEAR(b.rb->velocity().y, next.y, 1e-3f);
  }
}

TEST(RigidbodyMotion, ForcesAccumulateUntilTheNextStep) {
  Engine engine;
  auto b = MakeBall(engine, "ball", {0, 0});
  b.rb->SetGravityScale(0);
  b.rb->SetMass(4);
  // Three frames of 1/60 s without a fixed step in between would each add their push; the
  // step then applies the sum.
  b.rb->AddForce({100, 0});
  b.rb->AddForce({300, 0});
  engine.Frame(kDt);
  EXPECT_NEAR(b.rb->velocity().x, 400 * kDt / 4, 1e-4f);
}

TEST(RigidbodyMotion, PositionFollowsVelocityAndIsWrittenBack) {
  Engine engine;
  auto b = MakeBall(engine, "ball", {10, 20});
  b.rb->SetGravityScale(0);
  b.rb->SetVelocity({150, -50});
  Frames(engine, 10);
  EXPECT_NEAR(b.obj->transform().position().x, 10 + 150 * 10 * kDt, 1e-2f);
  EXPECT_NEAR(b.obj->transform().position().y, 20 - 50 * 10 * kDt, 1e-2f);
  EXPECT_NEAR(b.rb->position().x, b.obj->transform().position().x, 1e-3f);
}

// A positive torque turns counter-clockwise: the angular velocity and the z angle grow.
struct AngularCase {
  const char* name;
  ForceMode mode;
  float torque;
  bool freeze;
};

TEST(RigidbodyMotion, TorqueTurnsTheExpectedWay) {
  const AngularCase cases[] = {
      {"positive torque", ForceMode::Force, 105000, false},
      {"negative torque", ForceMode::Force, -105000, false},
      {"angular impulse", ForceMode::Impulse, 2000, false},
      {"frozen rotation", ForceMode::Force, 105000, true},
  };
  for (const AngularCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    auto b = MakeBall(engine, "ball", {0, 0}, 42.5f);
    b.rb->SetGravityScale(0);
    b.rb->SetAngularDrag(0);
    b.rb->SetMass(1);
    b.rb->SetFreezeRotation(c.freeze);
    const float inertia = b.rb->inertia();
    if (!c.freeze) {
      // A solid disc: m·r²/2 in units².
      EXPECT_NEAR(inertia, 0.5f * 42.5f * 42.5f, 1.0f);
    }
    b.rb->AddTorque(c.torque, c.mode);
    engine.Frame(kDt);
    float wantDegPerS = 0;
    if (!c.freeze)
      wantDegPerS = (c.mode == ForceMode::Force ? c.torque * kDt : c.torque) / inertia * kRad2Deg;
    EXPECT_NEAR(b.rb->angularVelocity(), wantDegPerS, std::fabs(wantDegPerS) * 1e-4f + 1e-4f);
    // The object turned by one step of that spin, anticlockwise for positive values.
    const float z = b.obj->transform().eulerAngles().z;
    const float turned = z > 180 ? z - 360 : z;
    EXPECT_NEAR(turned, wantDegPerS * kDt, 1e-2f);
    if (c.torque > 0 && !c.freeze) {
      EXPECT_GT(turned, 0);
    }
    if (c.torque < 0) {
      EXPECT_LT(turned, 0);
    }
  }
}

TEST(RigidbodyMotion, AngularVelocityRoundTripsInDegrees) {
  for (float degPerS : {90.f, -720.f, 2000.f, -2600.f, 12.5f, 0.f}) {
    SCOPED_TRACE(degPerS);
    Engine engine;
    auto b = MakeBall(engine, "ball", {0, 0});
    b.rb->SetGravityScale(0);
    b.rb->SetAngularDrag(0);
    b.rb->SetAngularVelocity(degPerS);
    EXPECT_NEAR(b.rb->angularVelocity(), degPerS, 1e-3f);
    Frames(engine, 5);
    EXPECT_NEAR(b.rb->angularVelocity(), degPerS, 1e-3f);
    EXPECT_NEAR(b.rb->rotation(), degPerS * 5 * kDt, 1e-3f);
    EXPECT_NEAR(math::WrapDegrees(b.obj->transform().eulerAngles().z),
                math::WrapDegrees(degPerS * 5 * kDt), 1e-2f);
  }
}

TEST(RigidbodyMotion, MassFromDensityAndOverrides) {
  Engine engine;
  auto b = MakeBall(engine, "ball", {0, 0}, 50.f);
  // Density 1e-4 per unit²: a disc of radius 50 units weighs π·2500·1e-4.
  EXPECT_NEAR(b.rb->mass(), kPi * 2500 * 1e-4f, 1e-4f);
  EXPECT_TRUE(b.rb->autoMass());
  b.collider->SetDensity(2e-4f);
  EXPECT_NEAR(b.rb->mass(), 2 * kPi * 2500 * 1e-4f, 1e-4f);

  const float inertiaPerMass = b.rb->inertia() / b.rb->mass();
  b.rb->SetMass(3);
  EXPECT_FLOAT_EQ(b.rb->mass(), 3);
  EXPECT_NEAR(b.rb->inertia() / 3, inertiaPerMass, 1e-2f);
  // Resizing the shape keeps an explicit mass.
  b.collider->SetRadius(0.25f);
  EXPECT_FLOAT_EQ(b.rb->mass(), 3);
  b.rb->UseAutoMass();
  EXPECT_NEAR(b.rb->mass(), 2 * kPi * 625 * 1e-4f, 1e-4f);

  b.rb->SetCenterOfMass({5, -3});
  EXPECT_NEAR(b.rb->centerOfMass().x, 5, 1e-4f);
  EXPECT_NEAR(b.rb->centerOfMass().y, -3, 1e-4f);
  b.rb->ResetCenterOfMass();
  EXPECT_NEAR(b.rb->centerOfMass().x, 0, 1e-4f);

  // Switching to kinematic and back keeps the explicit mass.
  b.rb->SetMass(7);
  b.rb->SetBodyType(BodyType::Kinematic);
  EXPECT_FLOAT_EQ(b.rb->mass(), 7);
  b.rb->SetBodyType(BodyType::Dynamic);
  EXPECT_FLOAT_EQ(b.rb->mass(), 7);
  b.rb->SetGravityScale(0);
  b.rb->AddForce({700, 0});
  engine.Frame(kDt);
  EXPECT_NEAR(b.rb->velocity().x, 700 * kDt / 7, 1e-4f);
}

TEST(RigidbodyMotion, BodyWithoutShapesStillFalls) {
  Engine engine;
  GameObject* o = engine.CreateObject("bare");
  auto* rb = o->AddComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  engine.Frame(kDt);
  EXPECT_NEAR(rb->velocity().y, -981 * kDt, 1e-3f);
}

TEST(RigidbodyMotion, CodeMovesTheTransform) {
  Engine engine;
  auto dyn = MakeBall(engine, "dynamic", {0, 0});
  dyn.rb->SetGravityScale(0);
  dyn.rb->SetVelocity({100, 0});
  auto kin = MakeBall(engine, "kinematic", {500, 0});
  kin.rb->SetBodyType(BodyType::Kinematic);
  engine.Frame(kDt);

  // Teleports keep the velocity; kinematic bodies go where the transform says.
  dyn.obj->transform().SetPosition({-300, 40, 7});
  kin.obj->transform().SetPosition({600, 100, 0});
  kin.obj->transform().SetEulerAngles({0, 0, 30});
  engine.Frame(kDt);
  EXPECT_NEAR(dyn.obj->transform().position().x, -300 + 100 * kDt, 1e-3f);
  EXPECT_NEAR(dyn.obj->transform().position().y, 40, 1e-3f);
  EXPECT_FLOAT_EQ(dyn.obj->transform().position().z, 7);  // depth is the object's own
  EXPECT_NEAR(dyn.rb->velocity().x, 100, 1e-3f);
  EXPECT_NEAR(kin.rb->position().x, 600, 1e-3f);
  EXPECT_NEAR(kin.rb->position().y, 100, 1e-3f);
  EXPECT_NEAR(kin.rb->rotation(), 30, 1e-3f);

  // A kinematic body with a velocity moves by itself and is not pulled by gravity.
  kin.rb->SetVelocity({0, 50});
  Frames(engine, 2);
  EXPECT_NEAR(kin.obj->transform().position().y, 100 + 50 * 2 * kDt, 1e-3f);
  EXPECT_NEAR(kin.obj->transform().position().x, 600, 1e-3f);
}

TEST(RigidbodyMotion, BodyUnderAMovingParent) {
  Engine engine;
  GameObject* holder = engine.CreateObject("holder");
  holder->transform().SetPosition({100, 100, 0});
  auto b = MakeBall(engine, "held", {100, 100}, 25, 0, holder);
  b.rb->SetBodyType(BodyType::Kinematic);
  holder->transform().SetPosition({200, 150, 0});  // the parent carries the ball
  engine.Frame(kDt);
  EXPECT_NEAR(b.rb->position().x, 200, 1e-3f);
  EXPECT_NEAR(b.rb->position().y, 150, 1e-3f);
  // Thrown: dynamic while still parented, it falls and the world pose is written through
  // the parent.
  b.rb->SetBodyType(BodyType::Dynamic);
  Frames(engine, 3);
  EXPECT_LT(b.obj->transform().position().y, 150);
  EXPECT_NEAR(b.obj->transform().position().y, b.rb->position().y, 1e-3f);
  EXPECT_NEAR(holder->transform().position().y, 150, 1e-6f);
}

TEST(RigidbodyMotion, MovePositionEndsExactlyOnTheTarget) {
  Engine engine;
  auto kin = MakeBall(engine, "paddle", {0, 0});
  kin.rb->SetBodyType(BodyType::Kinematic);
  auto hit = MakeBall(engine, "hit", {60, 0});
  hit.rb->SetGravityScale(0);
  kin.rb->MovePosition({100, 0});
  engine.Frame(kDt);
  EXPECT_NEAR(kin.rb->position().x, 100, 1e-3f);
  EXPECT_NEAR(kin.obj->transform().position().x, 100, 1e-3f);
  EXPECT_EQ(kin.rb->velocity(), Vec2(0, 0));
  // It travelled through the other ball's place, so it pushed it.
  EXPECT_GT(hit.rb->velocity().x, 0);

  // A dynamic body put in place by MovePosition, which the step then leaves at rest, shows
  // there too; a resting kinematic body's transform is left exactly as code wrote it.
  auto still = MakeBall(engine, "still", {-200, 0});
  still.rb->SetGravityScale(0);
  engine.Frame(kDt);
  still.rb->MovePosition({-250, 40});
  kin.obj->transform().SetPosition({100.123f, 7.77f, 0});
  engine.Frame(kDt);
  EXPECT_NEAR(still.obj->transform().position().x, -250, 1e-3f);
  EXPECT_NEAR(still.obj->transform().position().y, 40, 1e-3f);
  EXPECT_EQ(kin.obj->transform().position(), Vec3(100.123f, 7.77f, 0));
  EXPECT_NEAR(kin.rb->position().x, 100.123f, 1e-3f);
}

TEST(RigidbodyMotion, SimulatedFlagAndSleep) {
  Engine engine;
  auto b = MakeBall(engine, "ball", {0, 0});
  b.rb->SetSimulated(false);
  EXPECT_FALSE(b.rb->inSimulation());
  Frames(engine, 5);
  EXPECT_EQ(b.obj->transform().position(), Vec3(0, 0, 0));
  b.rb->SetSimulated(true);
  engine.Frame(kDt);
  EXPECT_LT(b.obj->transform().position().y, 0);

  b.rb->SetGravityScale(0);
  b.rb->SetVelocity({0, 0});
  b.rb->Sleep();
  EXPECT_FALSE(b.rb->IsAwake());
  b.rb->WakeUp();
  EXPECT_TRUE(b.rb->IsAwake());
}

TEST(RigidbodyMotion, GravityIsInUnitsPerSecondSquared) {
  Engine engine;
  EXPECT_EQ(engine.physics().gravity(), Vec2(0, -981));
  engine.physics().SetGravity({200, 0});
  auto b = MakeBall(engine, "ball", {0, 0});
  engine.Frame(kDt);
  EXPECT_NEAR(b.rb->velocity().x, 200 * kDt, 1e-4f);
  EXPECT_NEAR(b.rb->velocity().y, 0, 1e-6f);
}

}  // namespace
}  // namespace rv
