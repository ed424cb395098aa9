/*
 * Turns the begin-contact calls Box2D makes during a step into plain records, which PhysicsWorld
 * sorts, delivers and clears once the step is over. Drop-through floors are handled separately, by
 * switching their contacts off before the solver sees them.
 */
#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"

namespace rv {

ContactRecorder::ContactRecorder(size_t reserve) { events_.reserve(reserve); }

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  auto* ca = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
  auto* cb = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
  // Both fixtures need a collider behind them, as a record is delivered to two sides.
  if (!ca || !cb) return;

  ContactEvent e;
  e.a = ca;
  e.b = cb;
  e.idA = ca->creationId();
  e.idB = cb->creationId();
  e.sequence = static_cast<uint32_t>(events_.size());
  e.trigger = fa->IsSensor() || fb->IsSensor();
  // Sensor overlaps have no contact points, so their point, normal and velocity stay zero.
  if (!e.trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    b2Vec2 p(0.f, 0.f);
    for (int i = 0; i < n; ++i) p += wm.points[i];
    // Points at x = 1 and x = 3 average to 2; the check avoids dividing by zero.
    if (n > 0) p *= 1.f / static_cast<float>(n);
    const b2Vec2 vA = fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
    const b2Vec2 vB = fb->GetBody()->GetLinearVelocityFromWorldPoint(p);
    e.point = physics::ToUnits(p);
    e.normal = {wm.normal.x, wm.normal.y};
    e.velocityOfBFromA = physics::ToUnits(vB - vA);
  }
  // Normal and velocity are directed from a to b, so they flip with the swap: ids 7 and 3 become 3
  // and 7, and a velocity of (2, 0) becomes (-2, 0).
  if (e.idB < e.idA) {
    std::swap(e.a, e.b);
    std::swap(e.idA, e.idB);
    e.normal = e.normal * -1.f;
    e.velocityOfBFromA = e.velocityOfBFromA * -1.f;
  }
  events_.push_back(e);
}

namespace {
// Whether `body`'s centre is above the middle of `floor`'s shape.
bool Above(const b2Body* body, const b2Fixture* floor) {
  // Circles and polygons have a single child, index 0. For a box from y = 1 to y = 3, a centre at
  // 2.5 is above.
  const b2AABB& box = floor->GetAABB(0);
  return body->GetWorldCenter().y > 0.5f * (box.lowerBound.y + box.upperBound.y);
}
}  // namespace

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  auto* ca = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
  auto* cb = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
  // Disabling lasts for one step, so the test repeats while the shapes touch, and the floor holds
  // once the centre is no longer above its middle.
  if ((ca && ca->dropThrough() && Above(fb->GetBody(), fa)) || (cb && cb->dropThrough() && Above(fa->GetBody(), fb)))
    contact->SetEnabled(false);
}

void ContactRecorder::Sort() {
  // std::sort works in place; a stable sort would need a buffer, so recording order breaks ties.
  std::sort(events_.begin(), events_.end(), [](const ContactEvent& l, const ContactEvent& r) {
    if (l.idA != r.idA) return l.idA < r.idA;
    if (l.idB != r.idB) return l.idB < r.idB;
    return l.sequence < r.sequence;
  });
}

}  // namespace rv
