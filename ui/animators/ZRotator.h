#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Turns its object every frame while enabled: the world (`isWorld`) or local Euler angles
/// grow by `speed` degrees per second of scaled time. Stops while disabled.
class ZRotator : public rv::Component {
 public:
  bool isWorld = false;
  rv::Vec3 speed{};  ///< degrees per second, per axis

  void Update() override;
};
