#pragma once
#include "engine/core/Component.h"

/// A fatal part of the character: touching a "Floor" object loses the run. Pulses its own y
/// scale while it lives.
class FCCharacterDieChecker : public rv::Component {
 public:
  static constexpr float kPulseScaleY = 0.97f;
  static constexpr float kPulseSeconds = 1.f;

  void Start() override;
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
};
