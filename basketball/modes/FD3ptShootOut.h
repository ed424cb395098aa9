#pragma once
#include "engine/core/InstanceSlot.h"
#include "basketball/modes/TimedShootOut.h"

namespace rv {
class GameObject;
}

/// The three-point shoot-out (mode position 3): the timed mode from the far spot. Unlike the
/// shoot-out its set-up leaves the pool alone. Publishes itself in `instance`.
class FD3ptShootOut : public TimedShootOut {
 public:
  static inline rv::InstanceSlot<FD3ptShootOut> instance;

  rv::GameObject* m_objSpatula = nullptr;  ///< a spatula animator the mode does not use

  FD3ptShootOut() : TimedShootOut(Kind::ThreePoint, false) {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
