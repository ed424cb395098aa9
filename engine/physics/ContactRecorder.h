#pragma once
#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Math.h"

namespace rv {

class Collider2D;

/// One contact or trigger overlap that began during a step, recorded for delivery after it.
/// `a` is the collider with the lower creation id, so the record does not depend on which
/// fixture Box2D happened to call A.
struct ContactEvent {
  Collider2D* a = nullptr;  ///< nullptr once the collider was destroyed before delivery
  Collider2D* b = nullptr;
  uint64_t idA = 0;
  uint64_t idB = 0;
  uint32_t sequence = 0;    ///< recording order, the last tie-breaker
  bool trigger = false;     ///< either collider is a trigger
  Vec2 point{};             ///< world units (solid contacts only)
  Vec2 normal{};            ///< from a towards b (solid contacts only)
  Vec2 velocityOfBFromA{};  ///< units/s at the point, before the solve (solid contacts only)
};

/// Box2D's contact listener for the engine's world: it records begin events (and lets
/// drop-through colliders pass bodies from above), because
/// Box2D calls it inside the step while the world is locked and the velocities are not yet
/// solved. Owned by PhysicsWorld; the event buffer is reserved up front so recording does not
/// allocate in steady state.
class ContactRecorder final : public b2ContactListener {
 public:
  explicit ContactRecorder(size_t reserve);
  void BeginContact(b2Contact* contact) override;
  /// Switches a contact with a drop-through collider off for this step while the other body's
  /// centre is above the collider's middle.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  std::vector<ContactEvent>& events() { return events_; }
  /// Puts the events into delivery order: by the pair of collider ids, then recording order.
  void Sort();

 private:
  std::vector<ContactEvent> events_;
};

}  // namespace rv
