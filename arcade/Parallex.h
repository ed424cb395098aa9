#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// One background layer that drifts at a constant velocity while started (sky, clouds, far
/// town: each its own speed). Put back at its creation world position by Reset.
class Parallex : public rv::Component {
 public:
  rv::Vec3 parallaxSpeed{};    ///< units per second, subtracted from the local position
  rv::Vec3 initialPosition{};  ///< world position at creation
  bool isMoving = false;

  void StartParallax() { isMoving = true; }
  void StopParallax() { isMoving = false; }
  /// Back to the creation world position (whatever the parent did since), stopped.
  void Reset();

  void Awake() override;
  void Update() override;
};
