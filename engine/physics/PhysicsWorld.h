#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace rv {

class Collider2D;
class ContactRecorder;
class Engine;
class Rigidbody2D;

/// The 2D physics of the scene: a Box2D world run at 100 scene units = 1 m, stepped by the
/// Engine once per fixed step (after the fixed updates), followed by DispatchCallbacks.
/// Owned by the Engine, which destroys it after every object's OnDestroy ran; Rigidbody2D
/// and Collider2D create and destroy their Box2D parts in it and register themselves here.
///
/// Stepping is deterministic: fixed iteration counts, and callbacks delivered in the order of
/// the colliders' creation ids, independent of addresses.
class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  /// Contact records kept ready, so that steady-state steps do not allocate.
  static constexpr size_t kReservedEvents = 256;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Engine& engine() const { return engine_; }

  /// Units/s²; default (0, -981). Changing it wakes every body.
  Vec2 gravity() const { return gravity_; }
  void SetGravity(Vec2 unitsPerSecondSquared);
  /// Contacts approaching slower than this (units/s) do not bounce; default 100 (Box2D's
  /// 1 m/s, below which restitution makes resting bodies jitter).
  float bounceThreshold() const { return bounceThreshold_; }
  void SetBounceThreshold(float unitsPerSecond);

  /// One fixed step of `dt` seconds: bodies and static colliders whose objects code moved are
  /// placed at their transforms, Box2D steps, then dynamic and kinematic bodies write their
  /// position and z rotation back. Contacts that began are recorded, not delivered. Not to be
  /// called from a physics callback.
  void Step(float dt);
  /// Delivers the contacts and trigger entries recorded by the last step: OnCollisionEnter2D
  /// and OnTriggerEnter2D on every enabled component of both objects, sorted by the pair of
  /// collider creation ids. A pair is skipped when either side was destroyed, deactivated or
  /// disabled before its turn.
  void DispatchCallbacks();

  /// Bodies taking part in the simulation.
  size_t simulatedBodyCount() const { return bodies_.size(); }
  /// Recorded contacts and trigger entries waiting for DispatchCallbacks.
  size_t pendingCallbackCount() const;

  // ---- for Rigidbody2D and Collider2D -------------------------------------------------------
  b2World& b2() { return *world_; }
  uint64_t NextColliderId() { return ++lastColliderId_; }
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddMover(Collider2D* c);
  void RemoveMover(Collider2D* c);
  /// Drops the pending callbacks that name `c` (it is being destroyed).
  void ForgetCollider(Collider2D* c);
  /// A reserved list for attach bookkeeping; empty between uses.
  std::vector<Collider2D*>& colliderScratch() { return scratch_; }

 private:
  void DeliverSide(size_t eventIndex, bool sideA);

  Engine& engine_;
  Vec2 gravity_;  // as set, in units/s²; before world_, which is built from it
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  float bounceThreshold_ = 100.f;
  uint64_t lastColliderId_ = 0;
  std::vector<Rigidbody2D*> bodies_;  // registered while in the simulation
  std::vector<Collider2D*> movers_;   // static colliders and colliders on a body's children
  std::vector<Collider2D*> reattach_;
  uint64_t moversSeenAt_ = 0;         // Transform::LastStamp() when the movers last synced
  std::vector<Collider2D*> scratch_;
};

}  // namespace rv
