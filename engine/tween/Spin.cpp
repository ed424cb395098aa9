/*
 * Runs an endless relative z rotation between enable and disable; a zero period starts none,
 * leaving Cancel nothing to do.
 */
#include "engine/tween/Spin.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace rv {

void Spin::OnEnable() {
  if (def_.secondsPerTurn == 0) return;
  const float degrees = def_.secondsPerTurn > 0 ? 360.f : -360.f;
  // Count 0 repeats forever.
  turn_ = engine().tweens().RotateZ(gameObject(), degrees, std::fabs(def_.secondsPerTurn)).SetRelative().SetLoopCount(0);
}

void Spin::OnDisable() { turn_.Cancel(); }

}  // namespace rv
