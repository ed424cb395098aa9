#pragma once
#include "engine/core/Component.h"

namespace rv {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace rv

/// A simpler falling ball: it collides only while falling, may curve sideways, and reports a
/// miss when it lands on the floor ("Die"). Owned by its object; the body and collider are
/// scene data held without ownership.
class Ball : public rv::Component {
 public:
  bool m_isCurve = false;

  rv::Rigidbody2D* m_rigidbody = nullptr;
  rv::CircleCollider2D* m_collider = nullptr;

  static constexpr float kCurveForce = 600.f;  ///< × frame seconds, sideways, continuous mode

  void Reset() { m_isCurve = false; }
  void Curve() { m_isCurve = true; }

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
};
