/*
 * Starts one ping-pong scale tween from the size found at Start.
 */
#include "ui/animators/ZScaler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

void ZScaler::Start() {
  // Growth is added, not multiplied, so 2 becomes 2.02.
  const rv::Vec3 s = gameObject()->transform().localScale();
  engine()
      .tweens()
      .Scale(gameObject(), s + rv::Vec3::One() * kGrowth, animationTime)
      .SetEase(rv::Ease::InOutQuad)
      .SetLoopPingPong();
}
