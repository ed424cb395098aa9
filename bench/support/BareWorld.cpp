/*
 * Builds a plain Box2D world from the engine's bodies and steps it with the engine's own step
 * length and iteration counts. KinematicMotion is run on the engine first, and its result goes to
 * the BareWorld constructor, which looks up each source body in it by pointer. Median reduces a
 * list of measurements to one figure.
 */
#include "bench/support/BareWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace rv::bench {

BareWorld::BareWorld(b2World& from, const Motion& motion) {
  world = std::make_unique<b2World>(from.GetGravity());
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;
    b2BodyDef d;
    d.type = b->GetType();
    d.position = b->GetPosition();
    d.angle = b->GetAngle();
    d.linearVelocity = b->GetLinearVelocity();
    if (auto m = motion.find(b); m != motion.end()) d.linearVelocity += m->second;
    d.angularVelocity = b->GetAngularVelocity();
    d.linearDamping = b->GetLinearDamping();
    d.angularDamping = b->GetAngularDamping();
    d.gravityScale = b->GetGravityScale();
    d.fixedRotation = b->IsFixedRotation();
    d.bullet = b->IsBullet();
    d.awake = b->IsAwake();
    b2Body* copy = world->CreateBody(&d);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.isSensor = f->IsSensor();
      copy->CreateFixture(&fd);
    }
    // Mass is copied after the fixtures, because CreateFixture recomputes it from their densities
    // and would overwrite a mass set by hand.
    b2MassData md;
    b->GetMassData(&md);
    if (d.type == b2_dynamicBody) copy->SetMassData(&md);
  }
}

void BareWorld::Step() {
  world->Step(Time::kFixedDeltaTime, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
}

Motion KinematicMotion(Engine& engine) {
  b2World& w = engine.physics().b2();
  const double step = Time::kFixedDeltaTime;
  for (int i = 0; i < 3; ++i) {
    // Positions are noted before the frame and compared after it, so movement by code counts too,
    // even where the body's own velocity does not show it. With a step of 0.02 s, a shift of 0.1
    // gives a velocity of 5.
    std::map<const b2Body*, b2Vec2> before;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
      if (b->GetType() == b2_kinematicBody) before[b] = b->GetPosition();
    const double t0 = engine.time().fixedTime;
    engine.Frame(Time::kHeadlessFrame);
    const double steps = std::round((engine.time().fixedTime - t0) / step);
    if (steps != 1) continue;  // a frame without a step (or with two): try the next one
    Motion m;
    for (const auto& [b, p] : before) m[b] = (1.f / static_cast<float>(step)) * (b->GetPosition() - p);
    return m;
  }
  return {};
}

// Sorts its own copy. An even count gives the upper middle value (1, 2, 3, 4 gives 3); v must not
// be empty.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace rv::bench
