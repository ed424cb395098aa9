/*
 * Swings by chaining tweens: each leg's completion starts the next towards the negated angle, so
 * 30 leads to -30 and back.
 */
#include "ui/animators/Rotator.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

void Rotator::Start() { Swing(kDegrees); }

void Rotator::Swing(float toDegrees) {
  engine()
      .tweens()
      .RotateZ(gameObject(), toDegrees, kSeconds)
      .SetEase(rv::Ease::InOutCubic)
      .SetOnComplete([this, toDegrees] { Swing(-toDegrees); });
}
