#pragma once
#include "engine/core/InstanceSlot.h"
#include "basketball/modes/CourtShotMode.h"

/// The half-court endless mode: hoop at (123, 54, 2), scale 120, force (60000, 150000) per
/// second of hold. Publishes itself in `instance`.
class FDHalfCourt : public CourtShotMode {
 public:
  static inline rv::InstanceSlot<FDHalfCourt> instance;
  static constexpr rv::Vec2 kForcePerSecond{60000.f, 150000.f};

  FDHalfCourt() : CourtShotMode({123, 54, 2}, 120.f, kForcePerSecond) {}
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
