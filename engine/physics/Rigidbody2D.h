#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPose.h"
#include "engine/core/PoseWatch.h"

class b2Body;

namespace rv {

class Collider2D;
class PhysicsWorld;

enum class BodyType {
  Dynamic,    ///< moved by forces, gravity and contacts
  Kinematic,  ///< moved only by its velocity or by code; pushes dynamic bodies, feels nothing
  Static,     ///< never moves by itself
};

enum class ForceMode {
  Force,    ///< accumulated and applied over the next fixed step: Δv = force × step ÷ mass
  Impulse,  ///< changes the velocity at once: Δv = impulse ÷ mass
};

/// Initial state of a Rigidbody2D. Units: scene units, degrees, seconds.
struct Rigidbody2DDef {
  BodyType type = BodyType::Dynamic;
  Vec2 velocity{};               ///< units/s
  float angularVelocity = 0;     ///< degrees/s, positive counter-clockwise
  float drag = 0;                ///< linear damping, 1/s
  float angularDrag = 0.05f;     ///< angular damping, 1/s
  float gravityScale = 1;        ///< multiplies the world gravity
  float mass = 0;                ///< > 0 overrides the mass computed from collider density
  bool freezeRotation = false;
  bool simulated = true;
};

/// A 2D rigid body. The Box2D body is created the first time the component is enabled on an
/// active object and destroyed in OnDestroy (or with the world); while the component or its
/// object is inactive the body stays out of the simulation with its velocities kept, so an
/// object that is deactivated and re-activated carries on at the velocity it had (unless code
/// set another one meanwhile). Colliders on this object and on descendants without a nearer
/// Rigidbody2D attach to it.
///
/// Each fixed step the world first moves the body to its object's transform when code moved
/// the transform since the last step (a teleport for dynamic bodies, the way kinematic and
/// static bodies are driven), then steps, then writes the position and z rotation of dynamic
/// and kinematic bodies back to the object. A body's world rotation is a z rotation; an
/// object's x and y rotation are kept.
class Rigidbody2D : public Component {
 public:
  static constexpr uint32_t kKind = kKindRigidbody2D;
  using KindClass = Rigidbody2D;  ///< the class that sets the bit
  explicit Rigidbody2D(const Rigidbody2DDef& def = {});
  ~Rigidbody2D() override;

  BodyType bodyType() const;
  /// Changing the type keeps the velocities (Static zeroes them) and restarts the contacts.
  void SetBodyType(BodyType type);

  Vec2 velocity() const;              ///< units/s
  void SetVelocity(Vec2 v);           ///< works on inactive bodies too
  float angularVelocity() const;      ///< degrees/s, positive counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  float drag() const;
  void SetDrag(float perSecond);
  float angularDrag() const;
  void SetAngularDrag(float perSecond);
  float gravityScale() const;
  void SetGravityScale(float scale);
  bool freezeRotation() const;
  /// Freezing also stops the current spin.
  void SetFreezeRotation(bool freeze);

  /// The set mass, or the one from the colliders' density (1 when there is none).
  float mass() const;
  /// mass > 0 overrides the density; the rotational inertia scales with it.
  void SetMass(float mass);
  /// Returns to the mass computed from the colliders.
  void UseAutoMass();
  bool autoMass() const { return !massOverride_; }
  /// Centre of mass relative to the object's origin, in the body's frame, units.
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 localUnits);
  void ResetCenterOfMass();
  /// Rotational inertia about the centre of mass, mass × units².
  float inertia() const;

  /// false takes the body and its colliders out of the simulation (velocities kept).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);
  /// True while the body takes part in the simulation.
  bool inSimulation() const;

  /// Force: mass × units/s², torque: mass × units²/s² (positive turns counter-clockwise).
  /// Only dynamic bodies respond; a force is applied on the next fixed step, then cleared.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  /// Kinematic bodies travel to `worldUnits` during the next step (pushing what is in the way)
  /// and end exactly there; other types are placed there before the next step.
  void MovePosition(Vec2 worldUnits);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  /// The simulated position (units) and z rotation (degrees) of the body.
  Vec2 position() const;
  float rotation() const;

  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  b2Body* EnsureBody();
  void DestroyBody();
  void OnWorldGone();
  void AttachCollider(Collider2D* c);
  void DetachCollider(Collider2D* c);
  /// Re-attaches enabled colliders below this object whose nearest enabled body is this one.
  void AdoptColliders();
  /// Hands the attached colliders that stay enabled to the next body up (or to static).
  void ReleaseColliders();
  /// Mass, inertia and centre after any change of type, fixtures or overrides.
  void ApplyMass();
  void PlaceBodyAtObject(const ObjectPose& pose);
  void RefreshOwnShapes();
  void Register(bool on);

  // Called by PhysicsWorld around the Box2D step, for registered bodies only.
  void SyncBeforeStep(float dt);
  void SyncAfterStep();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  Rigidbody2DDef def_;  // the state while there is no body
  bool simulated_ = true;
  bool registered_ = false;
  bool massOverride_ = false;
  float massValue_ = 0;
  bool comOverride_ = false;
  Vec2 comUnits_{};
  bool hasMoveTarget_ = false;
  bool awakeBeforeStep_ = false;
  Vec2 moveTarget_{};
  float velocityBeforeMoveX_ = 0, velocityBeforeMoveY_ = 0;  // metres/s
  ObjectPose pose_;       // the object's pose as last synchronised with the body
  float syncedAngle_ = 0; // body angle (radians) matching pose_.rotation
  PoseWatch watch_;       // the chain of a body below a parent, looked at each step
  // The stamps this body's write-back left (below a parent), and Transform::LastStamp() then:
  // while they stand and nothing above was written, pose_ is what the watch would find.
  uint64_t wrotePosition_ = 0, wroteFrame_ = 0, wroteAt_ = 0;
  float stepStartX_ = 0, stepStartY_ = 0, stepStartAngle_ = 0;  // metres, radians
  std::vector<Collider2D*> colliders_;
};

}  // namespace rv
