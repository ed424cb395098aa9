#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace rv {

using physics::kMetresPerUnit;
using physics::kSquareUnitsPerSquareMetre;
using physics::kUnitsPerMetre;
using physics::ToMetres;
using physics::ToUnits;
using physics::ZAngleRadians;

namespace {
// A z rotation from the cosine and sine Box2D already holds, not normalised: the transform
// normalises what it is given. tan(a/2) = s / (1 + c) = (1 - c) / s; the branch keeps away
// from the cancelling form.
Quat ZRotationUnnormalised(const b2Rot& q) {
  if (q.c >= 0) return {0.f, 0.f, q.s, 1 + q.c};
  return {0.f, 0.f, 1 - q.c, q.s};
}

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}
// Torques and angular impulses carry a squared length.
constexpr float kSquareMetresPerSquareUnit = 1.f / kSquareUnitsPerSquareMetre;
}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2DDef& def) : def_(def), simulated_(def.simulated) {
  AddKind(kKind);
  if (def.mass > 0) {
    massOverride_ = true;
    massValue_ = def.mass;
  }
  colliders_.reserve(2);
}

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

// ---- lifecycle ------------------------------------------------------------------------------

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  world_ = &engine().physics();
  pose_ = ObjectPose::Of(*gameObject());
  wroteAt_ = 0;
  syncedAngle_ = ZAngleRadians(pose_.rotation);
  b2BodyDef bd;
  bd.type = ToB2(def_.type);
  bd.position = ToMetres(pose_.position.xy());
  bd.angle = syncedAngle_;
  bd.linearVelocity = ToMetres(def_.velocity);
  bd.angularVelocity = def_.freezeRotation ? 0.f : def_.angularVelocity * kDeg2Rad;
  bd.linearDamping = def_.drag;
  bd.angularDamping = def_.angularDrag;
  bd.gravityScale = def_.gravityScale;
  bd.fixedRotation = def_.freezeRotation;
  bd.enabled = false;  // OnEnable puts it into the simulation
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->b2().CreateBody(&bd);
  ApplyMass();
  return body_;
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  Register(false);
  while (!colliders_.empty()) colliders_.back()->Detach();  // detaching erases it from the list
  world_->b2().DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::OnWorldGone() {
  body_ = nullptr;
  registered_ = false;
  colliders_.clear();
  world_ = nullptr;
}

void Rigidbody2D::OnEnable() {
  EnsureBody();
  PlaceBodyAtObject(ObjectPose::Of(*gameObject()));
  if (simulated_) {
    body_->SetEnabled(true);
    Register(true);
  }
  AdoptColliders();
}

void Rigidbody2D::OnDisable() {
  if (!body_) return;
  Register(false);
  body_->SetEnabled(false);
  hasMoveTarget_ = false;
  ReleaseColliders();
}

void Rigidbody2D::OnDestroy() { DestroyBody(); }

void Rigidbody2D::Register(bool on) {
  if (on == registered_ || !world_) return;
  registered_ = on;
  if (on)
    world_->AddBody(this);
  else
    world_->RemoveBody(this);
}

// ---- colliders ------------------------------------------------------------------------------

void Rigidbody2D::AttachCollider(Collider2D* c) {
  colliders_.push_back(c);
  ApplyMass();
}

void Rigidbody2D::DetachCollider(Collider2D* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  ApplyMass();
}

void Rigidbody2D::AdoptColliders() {
  std::vector<Collider2D*>& found = world_->colliderScratch();
  found.clear();
  gameObject()->GetComponentsInChildren<Collider2D>(found);
  // Colliders that have not been enabled yet attach themselves in their own OnEnable.
  for (Collider2D* c : found)
    if (c->inSimulation() && c->host_ != this && c->FindBody() == this) {
      c->Detach();
      c->Attach();
    }
  found.clear();
}

void Rigidbody2D::ReleaseColliders() {
  std::vector<Collider2D*>& moving = world_->colliderScratch();
  moving.clear();
  // Only when this component alone was disabled; a deactivated object takes its colliders
  // out with it.
  for (Collider2D* c : colliders_)
    if (c->IsActiveAndEnabled()) moving.push_back(c);
  for (Collider2D* c : moving) {
    c->Detach();
    c->Attach();
  }
  moving.clear();
}

void Rigidbody2D::RefreshOwnShapes() {
  // Every attached shape carries this object's scale, children's included.
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->RefreshShape();
}

// ---- mass -----------------------------------------------------------------------------------

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;  // Box2D: only dynamic bodies weigh
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);  // md.I is about the body origin
  const float shapesMass = md.mass;
  if (!massOverride_ && !comOverride_ && shapesMass > 0) return;
  float centreInertia = md.I - md.mass * b2Dot(md.center, md.center);
  if (massOverride_) {
    centreInertia = shapesMass > 0 ? centreInertia * (massValue_ / shapesMass) : 0.f;
    md.mass = massValue_;
  } else if (shapesMass <= 0) {
    md.mass = 1.f;  // a body without dense shapes still falls and takes forces
  }
  if (comOverride_) md.center = ToMetres(comUnits_);
  // Zero inertia keeps the body from turning; Box2D would otherwise divide by a rounding error.
  md.I = centreInertia > 0 ? centreInertia + md.mass * b2Dot(md.center, md.center) : 0.f;
  body_->SetMassData(&md);
}

float Rigidbody2D::mass() const {
  if (massOverride_) return massValue_;
  if (!body_) return 1.f;
  if (body_->GetType() == b2_dynamicBody) return body_->GetMass();
  float m = 0;
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData d;
    f->GetMassData(&d);
    m += d.mass;
  }
  return m > 0 ? m : 1.f;
}

void Rigidbody2D::SetMass(float m) {
  if (!(m > 0)) return;
  massOverride_ = true;
  massValue_ = m;
  ApplyMass();
}

void Rigidbody2D::UseAutoMass() {
  massOverride_ = false;
  ApplyMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
  if (body_ && body_->GetType() == b2_dynamicBody) return ToUnits(body_->GetLocalCenter());
  return comOverride_ ? comUnits_ : Vec2{};
}

void Rigidbody2D::SetCenterOfMass(Vec2 localUnits) {
  comOverride_ = true;
  comUnits_ = localUnits;
  ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
  comOverride_ = false;
  ApplyMass();
}

float Rigidbody2D::inertia() const {
  if (!body_ || body_->GetType() != b2_dynamicBody) return 0.f;
  const b2Vec2 c = body_->GetLocalCenter();
  return (body_->GetInertia() - body_->GetMass() * b2Dot(c, c)) * kSquareUnitsPerSquareMetre;
}

// ---- state ----------------------------------------------------------------------------------

BodyType Rigidbody2D::bodyType() const { return def_.type; }

void Rigidbody2D::SetBodyType(BodyType type) {
  def_.type = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
  return body_ ? ToUnits(body_->GetLinearVelocity()) : def_.velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  def_.velocity = v;
  if (body_) body_->SetLinearVelocity(ToMetres(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (freezeRotation()) degreesPerSecond = 0;  // a frozen body would still integrate a spin
  def_.angularVelocity = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

float Rigidbody2D::drag() const { return body_ ? body_->GetLinearDamping() : def_.drag; }

void Rigidbody2D::SetDrag(float perSecond) {
  def_.drag = perSecond;
  if (body_) body_->SetLinearDamping(perSecond);
}

float Rigidbody2D::angularDrag() const {
  return body_ ? body_->GetAngularDamping() : def_.angularDrag;
}

void Rigidbody2D::SetAngularDrag(float perSecond) {
  def_.angularDrag = perSecond;
  if (body_) body_->SetAngularDamping(perSecond);
}

float Rigidbody2D::gravityScale() const {
  return body_ ? body_->GetGravityScale() : def_.gravityScale;
}

void Rigidbody2D::SetGravityScale(float scale) {
  def_.gravityScale = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);
  }
}

bool Rigidbody2D::freezeRotation() const { return def_.freezeRotation; }

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  def_.freezeRotation = freeze;
  if (freeze) def_.angularVelocity = 0;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool on) {
  if (on == simulated_) return;
  simulated_ = on;
  if (!body_ || !IsActiveAndEnabled()) return;  // OnEnable applies it
  if (on) {
    PlaceBodyAtObject(ObjectPose::Of(*gameObject()));
    body_->SetEnabled(true);
    Register(true);
  } else {
    Register(false);
    body_->SetEnabled(false);
    hasMoveTarget_ = false;
  }
}

bool Rigidbody2D::inSimulation() const { return body_ && body_->IsEnabled(); }

// ---- forces and motion ----------------------------------------------------------------------

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!body_) return;
  // Box2D keeps applied forces until the end of its next step, then clears them.
  if (mode == ForceMode::Force)
    body_->ApplyForceToCenter(ToMetres(force), true);
  else
    body_->ApplyLinearImpulseToCenter(ToMetres(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (!body_) return;
  const float t = torque * kSquareMetresPerSquareUnit;
  if (mode == ForceMode::Force)
    body_->ApplyTorque(t, true);
  else
    body_->ApplyAngularImpulse(t, true);
}

void Rigidbody2D::MovePosition(Vec2 worldUnits) {
  hasMoveTarget_ = true;
  moveTarget_ = worldUnits;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

Vec2 Rigidbody2D::position() const {
  return body_ ? ToUnits(body_->GetPosition()) : Vec2{pose_.position.x, pose_.position.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : 0.f; }

// ---- synchronisation with the transform -----------------------------------------------------

void Rigidbody2D::PlaceBodyAtObject(const ObjectPose& now) {
  const bool moved = !now.SamePlacement(pose_);
  const bool rescaled = !now.SameScale(pose_);
  const bool turned = !(now.rotation == pose_.rotation);
  // Colliders on children sit where their world pose falls in the body's plane; a turn out
  // of the plane (about x or y) moves that place, a turn about z does not.
  const bool outOfPlane = turned && !(now.rotation.x == 0.f && now.rotation.y == 0.f &&
                                      pose_.rotation.x == 0.f && pose_.rotation.y == 0.f);
  pose_ = now;
  wroteAt_ = 0;
  if (moved) {
    const float angle = turned ? ZAngleRadians(now.rotation) : body_->GetAngle();
    body_->SetTransform(ToMetres(now.position.xy()), angle);
    syncedAngle_ = angle;
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  }
  if (rescaled || outOfPlane) RefreshOwnShapes();
}

void Rigidbody2D::SyncBeforeStep(float dt) {
  const GameObject& obj = *gameObject();
  if (const GameObject* parent = obj.parent()) {
    const Transform& t = obj.transform();
    const bool onlyOwnWrite = wroteAt_ && t.positionStamp() == wrotePosition_ && t.frameStamp() == wroteFrame_ &&
                              parent->transform().ChainStamp() <= wroteAt_;
    if (!onlyOwnWrite && watch_.Changed(obj)) {
      const ObjectPose& now = watch_.pose();
      if (!now.SamePlacement(pose_) || !now.SameScale(pose_)) PlaceBodyAtObject(now);
    }
  } else {
    // Top-level objects (every ball in flight): the local values are the world pose.
    const Transform& t = obj.transform();
    const ObjectPose now{t.localPosition(), t.localRotation(), t.localScale()};
    if (!now.SamePlacement(pose_) || !now.SameScale(pose_)) PlaceBodyAtObject(now);
  }
  // Where the transform already has the body; a move target is still to be written back.
  const b2Vec2 start = body_->GetPosition();
  stepStartX_ = start.x;
  stepStartY_ = start.y;
  stepStartAngle_ = body_->GetAngle();
  if (hasMoveTarget_) {
    if (body_->GetType() == b2_kinematicBody && dt > 0) {
      const b2Vec2 v = body_->GetLinearVelocity();
      velocityBeforeMoveX_ = v.x;
      velocityBeforeMoveY_ = v.y;
      body_->SetLinearVelocity((1.f / dt) * (ToMetres(moveTarget_) - body_->GetPosition()));
      body_->SetAwake(true);
    } else {
      body_->SetTransform(ToMetres(moveTarget_), body_->GetAngle());
      if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
      hasMoveTarget_ = false;
    }
  }
  awakeBeforeStep_ = body_->IsAwake();
}

void Rigidbody2D::SyncAfterStep() {
  if (hasMoveTarget_) {
    // Land exactly on the target and drop the travel velocity again.
    body_->SetTransform(ToMetres(moveTarget_), body_->GetAngle());
    body_->SetLinearVelocity({velocityBeforeMoveX_, velocityBeforeMoveY_});
    hasMoveTarget_ = false;
  }
  // A body that fell asleep in this step still moved a little in it.
  if (body_->GetType() == b2_staticBody || (!awakeBeforeStep_ && !body_->IsAwake())) return;

  const b2Vec2 p = body_->GetPosition();
  const float a = body_->GetAngle();
  // A body the step left where it was (a kinematic hoop at rest, a resting ball) leaves its
  // transform alone: writing back the metre-rounded place would nudge the object each step.
  if (p.x == stepStartX_ && p.y == stepStartY_ && a == stepStartAngle_) return;
  const Vec3 world{p.x * kUnitsPerMetre, p.y * kUnitsPerMetre, pose_.position.z};
  const bool turned = a != syncedAngle_;
  Quat rot = pose_.rotation;
  if (turned) {
    if (rot.x == 0.f && rot.y == 0.f) {
      rot = ZRotationUnnormalised(body_->GetTransform().q);
    } else {
      // Keep the object's x and y rotation: q = qy·qx·qz, so turning about z multiplies on the right.
      rot = rot * Quat::AngleAxis((a - syncedAngle_) * kRad2Deg, {0, 0, 1});
    }
  }
  syncedAngle_ = a;
  Transform& t = gameObject()->transform();
  const Transform::BodyWrite own(t);
  if (!gameObject()->parent()) {
    t.SetLocalPosition(world);
    pose_.position = world;
    if (turned) {
      t.SetLocalRotation(rot);
      pose_.rotation = t.localRotation();
    }
  } else {
    const ObjectPose parent = ObjectPose::Of(*gameObject()->parent());
    t.SetPositionUnder(parent, world);
    if (turned) t.SetRotationUnder(parent, rot);
    // What the transform now holds, rounding of the parent's inverse included.
    pose_ = ObjectPose::Compose(parent, t);
    wrotePosition_ = t.positionStamp();
    wroteFrame_ = t.frameStamp();
    wroteAt_ = Transform::LastStamp();
  }
}

}  // namespace rv
