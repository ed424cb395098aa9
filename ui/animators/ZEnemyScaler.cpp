/*
 * Leaves the squashing to one ping-pong tween towards a fixed y scale.
 */
#include "ui/animators/ZEnemyScaler.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

void ZEnemyScaler::Start() {
  engine().tweens().ScaleY(gameObject(), kScaleY, kSeconds).SetEase(rv::Ease::InOutCubic).SetLoopPingPong();
}
