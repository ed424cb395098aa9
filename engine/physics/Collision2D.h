#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace rv {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// A solid contact that began in the last physics step, as seen from one of its two sides.
/// Built by PhysicsWorld::DispatchCallbacks for the duration of one OnCollisionEnter2D call;
/// every pointer is non-owning.
struct Collision2D {
  GameObject* gameObject = nullptr;       ///< the other collider's object
  Collider2D* collider = nullptr;         ///< the other collider
  Collider2D* otherCollider = nullptr;    ///< the receiving side's own collider
  Rigidbody2D* rigidbody = nullptr;       ///< the other collider's body; nullptr when static
  Rigidbody2D* otherRigidbody = nullptr;  ///< the receiving side's body; nullptr when static
  /// Velocity of the other side relative to the receiving side at the contact point, in units
  /// per second, as it was when the contact began (before the solver separated them). The
  /// bodies' own velocities, read during the callback, are already the post-solve ones.
  Vec2 relativeVelocity{};
  Vec2 point{};   ///< world scene units; the middle of the contact points
  Vec2 normal{};  ///< unit vector pointing from the other collider towards the receiving one

  /// Tag of the other collider's object.
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }
};

}  // namespace rv
