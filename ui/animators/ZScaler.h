#pragma once
#include "engine/core/Component.h"

/// Breathes from the first frame on: the scale grows by kGrowth on every axis over
/// `animationTime` seconds and back, forever, ease in-out quadratic.
class ZScaler : public rv::Component {
 public:
  static constexpr float kGrowth = 0.02f;  ///< added to each axis of the scale

  float animationTime = 1.f;  ///< seconds per leg

  void Start() override;
};
