#pragma once
#include "engine/core/InstanceSlot.h"
#include "basketball/modes/TimedShootOut.h"

/// The shoot-out (mode position 1): the timed mode whose set-up first clears the object pool,
/// so balls still flying from the last run vanish. Publishes itself in `instance`.
class FDShootOut : public TimedShootOut {
 public:
  static inline rv::InstanceSlot<FDShootOut> instance;

  FDShootOut() : TimedShootOut(Kind::ShootOut, true) {}
  /// Does nothing (the scene has no spatula here).
  void ResetSpatula() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
