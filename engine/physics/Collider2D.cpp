/*
 * Ties a collision shape to Box2D by keeping one fixture, either on the nearest enabled
 * Rigidbody2D up the parent chain or on a static body the collider owns. A non-null fixture_ marks
 * the collider as attached, and the setters store their value first so that a later Attach picks
 * it up. Where the body's own placement does not cover the shape, the collider joins the world's
 * mover list, and SyncPlacement compares its watched pose with pose_ before each step that follows
 * a relevant transform write. Attach and Detach must stay mirror images, since both change that
 * list and the watcher count.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeFrame.h"

namespace rv {

using physics::kMetresPerUnit;
using physics::ToMetres;
using physics::ToUnits;
using physics::ZAngleRadians;

Collider2D::Collider2D(Shape shape, const Collider2DDef& def)
    : shape_(shape),
      isTrigger_(def.isTrigger),
      material_(def.material),
      density_(def.density),
      offset_(def.offset),
      dropThrough_(def.dropThrough),
      group_(def.group) {
  AddKind(kKind);
}

Collider2D::~Collider2D() {
  // OnDestroy normally did this; a collider deleted without it must not leave a fixture behind.
  Detach();
}

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }

void Collider2D::OnDestroy() {
  Detach();
  // world_ survives a Detach, so a collider that was disabled earlier still has its waiting
  // contact records blanked before its memory goes.
  if (world_) world_->ForgetCollider(this);
}

// The search starts at the collider's own object, so a body there wins over one on an ancestor. A
// disabled body does not end the search; the next one further up can still be the host.
Rigidbody2D* Collider2D::FindBody() const {
  for (const GameObject* o = gameObject(); o; o = o->parent()) {
    if (o->destroyed()) continue;
    if (!(o->componentKinds() & Rigidbody2D::kKind)) continue;
    for (const auto& c : o->components())
      if (c->kinds() & Rigidbody2D::kKind)
        if (auto* rb = static_cast<Rigidbody2D*>(c.get()); rb->enabled()) return rb;
  }
  return nullptr;
}

ShapeFrame Collider2D::FrameOnBody() const {
  ShapeFrame f;
  // With no host the static body already carries position and angle, so only the scale is left for
  // the shape.
  if (!host_) {
    f.scale = {pose_.scale.x, pose_.scale.y};
    return f;
  }
  const ObjectPose body = ObjectPose::Of(*host_->gameObject());
  if (host_->gameObject() == gameObject()) {
    f.scale = {body.scale.x, body.scale.y};
    return f;
  }
  // From both world poses into the body's plane: the chain between them may turn about x and
  // y (a part turned back to face the camera), which a 2D offset and angle cannot carry.
  const ObjectPose own = ObjectPose::Of(*gameObject());
  const float bodyAngle = ZAngleRadians(body.rotation);
  // The world offset is turned back by the body's angle. For a body at (100, 0) turned 90 degrees
  // and a part at (100, 200), the difference (0, 2) m becomes (2, 0) in the body's frame.
  f.origin = b2MulT(b2Rot(bodyAngle), ToMetres(own.position.xy()) - ToMetres(body.position.xy()));
  f.angle = ZAngleRadians(own.rotation) - bodyAngle;
  f.scale = {own.scale.x, own.scale.y};
  return f;
}

void Collider2D::Attach() {
  if (fixture_) return;
  world_ = &engine().physics();
  // Zero means not numbered yet. The id is kept when the collider is disabled and enabled again,
  // so its place in the callback order does not change.
  if (creationId_ == 0) creationId_ = world_->NextColliderId();

  b2Body* body = nullptr;
  if (Rigidbody2D* rb = FindBody()) {
    host_ = rb;
    body = rb->EnsureBody();
    if (rb->gameObject() != gameObject()) {
      watch_.Reset();
      watch_.Changed(*gameObject(), rb->gameObject());  // rb is an ancestor: the pose is reached
      pose_ = watch_.pose();
      mover_ = true;
    }
  } else {
    watch_.Reset();
    watch_.Changed(*gameObject());
    pose_ = watch_.pose();
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position = ToMetres(pose_.position.xy());
    bd.angle = ZAngleRadians(pose_.rotation);
    ownBody_ = world_->b2().CreateBody(&bd);
    body = ownBody_;
    mover_ = true;
  }

  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape& shape = shape_ == Shape::Circle ? static_cast<b2Shape&>(circle) : box;
  // FrameOnBody reads host_, or pose_ when there is no host, so both must be settled before this
  // call.
  WriteShape(shape, FrameOnBody());

  b2FixtureDef fd;
  fd.shape = &shape;
  // A density of 1e-4 per square unit becomes 1 per square metre, so a 100 by 100 unit square,
  // which is 1 square metre, gets mass 1.
  fd.density = density_ * physics::kSquareUnitsPerSquareMetre;
  fd.friction = material_.friction;
  fd.restitution = material_.bounciness;
  fd.restitutionThreshold = world_->bounceThreshold() * kMetresPerUnit;
  fd.isSensor = isTrigger_;
  fd.filter.groupIndex = group_;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = body->CreateFixture(&fd);

  if (host_) host_->AttachCollider(this);
  if (mover_) {
    world_->AddMover(this);
    Transform::CountWatcher(*gameObject(), +1, ownBody_ != nullptr);
  }
}

void Collider2D::Detach() {
  if (!fixture_) return;
  fixture_->GetBody()->DestroyFixture(fixture_);
  fixture_ = nullptr;
  // Taken before ownBody_ is cleared, because the watcher count must be lowered with the same
  // static flag it was raised with.
  const bool wasStatic = ownBody_ != nullptr;
  if (ownBody_) {
    world_->b2().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
  if (Rigidbody2D* host = host_) {
    // By the time the host is told, the collider already shows neither a fixture nor a body.
    host_ = nullptr;
    host->DetachCollider(this);
  }
  if (mover_) {
    world_->RemoveMover(this);
    Transform::CountWatcher(*gameObject(), -1, wasStatic);
    mover_ = false;
  }
}

// Box2D frees the fixtures and bodies itself here, so the pointers are only dropped, but the
// watcher count still has to be balanced. With fixture_ and world_ null, a later Detach or
// OnDestroy does nothing.
void Collider2D::OnWorldGone() {
  if (mover_) Transform::CountWatcher(*gameObject(), -1, ownBody_ != nullptr);
  fixture_ = nullptr;
  ownBody_ = nullptr;
  host_ = nullptr;
  mover_ = false;
  world_ = nullptr;
}

void Collider2D::RefreshShape() {
  if (!fixture_) return;
  WriteShape(*fixture_->GetShape(), FrameOnBody());
  // Re-placing the body at its own transform refits the fixture's broad-phase box; the
  // contacts stay, so a trigger that is already overlapping does not report a second entry.
  b2Body* body = fixture_->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
  // Mass follows from area, and editing a shape in place does not make Box2D recompute it.
  if (host_) host_->ApplyMass();
}

// A true result makes PhysicsWorld queue the collider and re-attach it after its loop, because
// Detach and Attach change the very list being walked.
bool Collider2D::SyncPlacement() {
  if (ownBody_) {
    if (!watch_.Changed(*gameObject())) return false;
    const ObjectPose& now = watch_.pose();
    const bool moved = !now.SamePlacement(pose_);
    const bool rescaled = !now.SameScale(pose_);
    if (!moved && !rescaled) return false;
    const bool turned = !(now.rotation == pose_.rotation);
    // RefreshShape reads the new scale from pose_, so this comes before it and after the
    // comparisons with the old pose.
    pose_ = now;
    if (moved)
      ownBody_->SetTransform(ToMetres(now.position.xy()),
                             turned ? ZAngleRadians(now.rotation) : ownBody_->GetAngle());
    if (rescaled) RefreshShape();
    return false;
  }
  if (!host_) return false;
  if (!watch_.Changed(*gameObject(), host_->gameObject())) return false;
  // The host's object is no longer above this one, so no relative pose exists to apply.
  if (!watch_.reached()) return true;
  const ObjectPose& rel = watch_.pose();
  if (rel.SamePlacement(pose_) && rel.SameScale(pose_)) return false;
  pose_ = rel;
  RefreshShape();
  return false;
}

// Checked again before each delivery, since an earlier callback may have disabled or destroyed
// either side.
bool Collider2D::live() const {
  const GameObject* o = gameObject();
  return fixture_ && enabled() && !o->destroyed() && o->activeInHierarchy();
}

void Collider2D::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& m) {
  material_ = m;
  if (!fixture_) return;
  fixture_->SetFriction(m.friction);
  fixture_->SetRestitution(m.bounciness);
  // Box2D mixes the values when a contact starts; touching contacts need a nudge.
  for (b2ContactEdge* ce = fixture_->GetBody()->GetContactList(); ce; ce = ce->next) {
    b2Contact* c = ce->contact;
    // The list belongs to the whole body, which other colliders may share.
    if (c->GetFixtureA() != fixture_ && c->GetFixtureB() != fixture_) continue;
    c->ResetFriction();
    c->ResetRestitution();
  }
}

void Collider2D::SetDensity(float massPerSquareUnit) {
  density_ = massPerSquareUnit;
  if (!fixture_) return;
  fixture_->SetDensity(massPerSquareUnit * physics::kSquareUnitsPerSquareMetre);
  // Setting a fixture's density leaves the body's mass as it was until it is recomputed; a static
  // body has none to update.
  if (host_) host_->ApplyMass();
}

void Collider2D::SetOffset(Vec2 localUnits) {
  offset_ = localUnits;
  RefreshShape();
}

Bounds2D Collider2D::Bounds() const {
  b2CircleShape circle;
  b2PolygonShape box;
  const b2Shape* shape = nullptr;
  b2Transform xf;
  if (fixture_) {
    shape = fixture_->GetShape();
    xf = fixture_->GetBody()->GetTransform();
  } else {
    const ObjectPose p = ObjectPose::Of(*gameObject());
    ShapeFrame f;
    f.scale = {p.scale.x, p.scale.y};
    b2Shape& s = shape_ == Shape::Circle ? static_cast<b2Shape&>(circle) : box;
    // The frame carries only scale here, as xf supplies the position and angle.
    WriteShape(s, f);
    shape = &s;
    xf.Set(ToMetres(p.position.xy()), ZAngleRadians(p.rotation));
  }
  b2Vec2 lo, hi;
  if (shape->GetType() == b2Shape::e_circle) {
    const auto* c = static_cast<const b2CircleShape*>(shape);
    const b2Vec2 centre = b2Mul(xf, c->m_p);
    const b2Vec2 r(c->m_radius, c->m_radius);
    lo = centre - r;
    hi = centre + r;
  } else {
    // The vertices themselves: Box2D's own box would include the polygon skin.
    const auto* poly = static_cast<const b2PolygonShape*>(shape);
    // Starting from a real vertex keeps the origin out of the box. A square 1 m wide turned 45
    // degrees gives a box about 141 units wide.
    lo = hi = b2Mul(xf, poly->m_vertices[0]);
    for (int i = 1; i < poly->m_count; ++i) {
      const b2Vec2 v = b2Mul(xf, poly->m_vertices[i]);
      lo = b2Min(lo, v);
      hi = b2Max(hi, v);
    }
  }
  return {ToUnits(lo), ToUnits(hi)};
}

}  // namespace rv
