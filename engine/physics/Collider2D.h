#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/core/ObjectPose.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/core/PoseWatch.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace rv {

class PhysicsWorld;
class Rigidbody2D;
struct ShapeFrame;

/// What every collider starts with. Units: scene units, degrees.
struct Collider2DDef {
  bool isTrigger = false;
  PhysicsMaterial2D material;
  /// Mass per square scene unit: a 100 × 100 square of density 1e-4 has mass 1.
  float density = 1e-4f;
  Vec2 offset{};  ///< shape centre in the object's local frame (scaled with the object)
  /// A one-way floor: it holds only bodies whose centre is below the middle of its shape (in
  /// world y), so things drop through it from above and nothing comes up through it.
  bool dropThrough = false;
  /// Colliders of one negative group never touch each other (no contact, no trigger report);
  /// 0: no group.
  int16_t group = 0;
};

/// Base of the 2D collision shapes. A collider attaches to the nearest enabled Rigidbody2D on
/// its object or an ancestor; without one it is static in the world, on a static body of its
/// own that follows the object when code moves it. The object's world scale scales the shape
/// (and the offset); a change of scale reshapes it in place at the next step, keeping its
/// contacts. Disabling the collider, or deactivating its object, removes it from the
/// simulation; enabling puts it back. Attachment is decided when the collider or a body is
/// enabled.
///
/// A trigger reports OnTriggerEnter2D once when an overlap starts; a solid collider reports
/// OnCollisionEnter2D once when a contact begins. Both are delivered after the step to every
/// enabled component of both objects (and of a body's object when the collider sits on a
/// child of it). At least one of the two bodies must be dynamic: kinematic and static bodies
/// never touch each other, triggers included.
class Collider2D : public Component {
 public:
  static constexpr uint32_t kKind = kKindCollider2D;
  using KindClass = Collider2D;  ///< the class that sets the bit
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  const PhysicsMaterial2D& material() const { return material_; }
  /// Also applies to contacts already touching.
  void SetMaterial(const PhysicsMaterial2D& m);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }
  /// Mass per square scene unit.
  float density() const { return density_; }
  void SetDensity(float massPerSquareUnit);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 localUnits);
  /// See Collider2DDef::dropThrough.
  bool dropThrough() const { return dropThrough_; }
  /// See Collider2DDef::group.
  int16_t group() const { return group_; }

  /// World bounding box in scene units: of the simulated shape while in the simulation, else of
  /// the shape placed at the object's transform.
  Bounds2D Bounds() const;
  /// The body this collider is attached to; nullptr when it is static on its own.
  Rigidbody2D* attachedRigidbody() const { return host_; }
  /// True while the shape takes part in the simulation.
  bool inSimulation() const { return fixture_ != nullptr; }
  /// Order of first entry into the simulation in this world; fixes the callback order.
  uint64_t creationId() const { return creationId_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  enum class Shape { Circle, Box };
  Collider2D(Shape shape, const Collider2DDef& def);

  /// Writes the collider's geometry into `shape` (a b2CircleShape for Circle, a b2PolygonShape
  /// for Box) for an object placed at `frame` in its body's frame.
  virtual void WriteShape(b2Shape& shape, const ShapeFrame& frame) const = 0;
  /// Subclasses call this after changing their geometry.
  void RefreshShape();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  void Attach();
  void Detach();
  void OnWorldGone();
  Rigidbody2D* FindBody() const;
  ShapeFrame FrameOnBody() const;
  /// Per step, for colliders whose placement the body's own sync does not cover. Returns true
  /// when the collider left its body's subtree and must be attached anew.
  bool SyncPlacement();
  /// Enabled on a live object and in the simulation: may receive and cause callbacks.
  bool live() const;

  const Shape shape_;
  bool isTrigger_;
  PhysicsMaterial2D material_;
  float density_;
  Vec2 offset_;
  bool dropThrough_;
  int16_t group_;

  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;      // the static body of a collider without a Rigidbody2D
  Rigidbody2D* host_ = nullptr;
  bool mover_ = false;             // in the world's per-step placement list
  uint64_t creationId_ = 0;
  ObjectPose pose_;                // world pose (own body) or pose relative to the host's object
  PoseWatch watch_;                // the chain pose_ was computed from
};

}  // namespace rv
