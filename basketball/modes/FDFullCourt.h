#pragma once
#include "engine/core/InstanceSlot.h"
#include "basketball/modes/CourtShotMode.h"

/// The full-court endless mode: hoop at (123, 54, 2), scale 120, force (80000, 120000) per
/// second of hold. Publishes itself in `instance`.
class FDFullCourt : public CourtShotMode {
 public:
  static inline rv::InstanceSlot<FDFullCourt> instance;
  static constexpr rv::Vec2 kForcePerSecond{80000.f, 120000.f};

  FDFullCourt() : CourtShotMode({123, 54, 2}, 120.f, kForcePerSecond) {}
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
