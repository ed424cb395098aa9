#pragma once
#include "engine/core/Component.h"

/// Scrolls a strip of water leftwards every frame: local x falls by `currentSpeed` units per
/// second of scaled time, and once it reaches kWrapAt it jumps kWrapBy to the right, so a
/// strip twice that long seems endless. The speed is drawn before the first frame.
class ZWaterMover : public rv::Component {
 public:
  static constexpr float kWrapAt = -11.f;    ///< local units
  static constexpr float kWrapBy = 20.f;     ///< local units
  static constexpr float kMinSpeed = 0.4f;   ///< local units per second
  static constexpr float kMaxSpeed = 0.6f;

  float currentSpeed = 1.f;  ///< local units per second

  void Start() override;
  void Update() override;
};
