/*
 * Starts looping tweens, at once or through a delayed call, and needs no per-frame work.
 */
#include "ui/animators/ZJumper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

void ZJumper::Start() {
  if (startDelay > 0.f)
    engine().tweens().DelayedCall(startDelay, [this] { Move(); }, gameObject());
  else
    Move();
}

void ZJumper::Move() {
  rv::TweenSystem& tweens = engine().tweens();
  const rv::Transform& t = gameObject()->transform();
  // The target is relative to the position at this moment, after any delay: from y 2, a change of
  // 0.5 peaks at 2.5.
  tweens.MoveLocal(gameObject(), t.localPosition() + positionChange, duration).SetEase(easeType).SetLoopPingPong();
  if (isScale)
    tweens.ScaleY(gameObject(), t.localScale().y - kSquash, duration).SetEase(rv::Ease::InOutExpo).SetLoopPingPong();
}
