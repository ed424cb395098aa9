#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"

namespace rv {

using physics::kMetresPerUnit;
using physics::ToMetres;
using physics::ToUnits;

namespace {
constexpr Vec2 kDefaultGravity{0.f, -981.f};  // units/s²

// Index loop: a callback may add components to the object it runs on.
template <class Fn>
void ForEachEnabledComponent(GameObject* obj, Fn&& fn) {
  const auto& comps = obj->components();
  for (size_t i = 0; i < comps.size(); ++i) {
    if (obj->destroyed() || !obj->activeInHierarchy()) return;
    Component* c = comps[i].get();
    if (c->enabled()) fn(c);
  }
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      gravity_(kDefaultGravity),
      world_(std::make_unique<b2World>(ToMetres(gravity_))),
      recorder_(std::make_unique<ContactRecorder>(kReservedEvents)) {
  world_->SetContactListener(recorder_.get());
  bodies_.reserve(64);
  movers_.reserve(64);
  reattach_.reserve(16);
  scratch_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
  // The Engine destroys every object first; whatever is still attached only forgets its parts,
  // which the b2World frees with itself.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) c->OnWorldGone();
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer)) rb->OnWorldGone();
  }
  world_->SetContactListener(nullptr);
  world_.reset();
}

void PhysicsWorld::SetGravity(Vec2 unitsPerSecondSquared) {
  gravity_ = unitsPerSecondSquared;
  world_->SetGravity(ToMetres(unitsPerSecondSquared));
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

void PhysicsWorld::SetBounceThreshold(float unitsPerSecond) {
  bounceThreshold_ = unitsPerSecond;
  const float metres = unitsPerSecond * kMetresPerUnit;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetRestitutionThreshold(metres);
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) c->ResetRestitutionThreshold();
}

size_t PhysicsWorld::pendingCallbackCount() const { return recorder_->events().size(); }

// ---- registry -------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* rb) { bodies_.push_back(rb); }

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
}

void PhysicsWorld::AddMover(Collider2D* c) { movers_.push_back(c); }

void PhysicsWorld::RemoveMover(Collider2D* c) {
  movers_.erase(std::remove(movers_.begin(), movers_.end(), c), movers_.end());
  reattach_.erase(std::remove(reattach_.begin(), reattach_.end(), c), reattach_.end());
}

void PhysicsWorld::ForgetCollider(Collider2D* c) {
  // Entries are blanked, not erased: this may run while DispatchCallbacks walks the list.
  for (ContactEvent& e : recorder_->events()) {
    if (e.a == c) e.a = nullptr;
    if (e.b == c) e.b = nullptr;
  }
}

// ---- stepping -------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncBeforeStep(dt);
  // No chain a mover follows was written or re-linked since the last look: nothing to find.
  if (Transform::WatchedStamp() > moversSeenAt_) {
    moversSeenAt_ = Transform::LastStamp();
    for (size_t i = 0; i < movers_.size(); ++i)
      if (movers_[i]->SyncPlacement()) reattach_.push_back(movers_[i]);
  }
  if (!reattach_.empty()) {
    for (size_t i = 0; i < reattach_.size(); ++i) {
      Collider2D* c = reattach_[i];
      c->Detach();
      c->Attach();
    }
    reattach_.clear();
  }

  world_->Step(dt, kVelocityIterations, kPositionIterations);

  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncAfterStep();
}

void PhysicsWorld::DispatchCallbacks() {
  std::vector<ContactEvent>& events = recorder_->events();
  if (events.empty()) return;
  recorder_->Sort();
  // Callbacks cannot add records (only a step does), so indices stay valid.
  for (size_t i = 0; i < events.size(); ++i) {
    DeliverSide(i, true);
    DeliverSide(i, false);
  }
  events.clear();
}

void PhysicsWorld::DeliverSide(size_t eventIndex, bool sideA) {
  const ContactEvent& e = recorder_->events()[eventIndex];
  Collider2D* own = sideA ? e.a : e.b;
  Collider2D* other = sideA ? e.b : e.a;
  if (!own || !other || !own->live() || !other->live()) return;

  GameObject* ownObj = own->gameObject();
  Rigidbody2D* ownBody = own->attachedRigidbody();
  // A collider on a child of its body reports to the body's object as well.
  GameObject* bodyObj = ownBody && ownBody->gameObject() != ownObj ? ownBody->gameObject() : nullptr;

  if (e.trigger) {
    auto call = [other](Component* c) { c->OnTriggerEnter2D(*other); };
    ForEachEnabledComponent(ownObj, call);
    if (bodyObj && other->live()) ForEachEnabledComponent(bodyObj, call);
    return;
  }

  Collision2D col;
  col.gameObject = other->gameObject();
  col.collider = other;
  col.otherCollider = own;
  col.rigidbody = other->attachedRigidbody();
  col.otherRigidbody = ownBody;
  col.point = e.point;
  // Records hold a's view of b; side b sees both reversed.
  col.relativeVelocity = sideA ? e.velocityOfBFromA : e.velocityOfBFromA * -1.f;
  col.normal = sideA ? e.normal * -1.f : e.normal;
  auto call = [&col](Component* c) { c->OnCollisionEnter2D(col); };
  ForEachEnabledComponent(ownObj, call);
  if (bodyObj && other->live()) ForEachEnabledComponent(bodyObj, call);
}

}  // namespace rv
