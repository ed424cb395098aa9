/*
 * A coroutine issues one turn tween, sleeps through it and the rest, then issues the next, and
 * spinning_ keeps a second coroutine from starting.
 */
#include "minigames/bottle/PlatformSpinning.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

void PlatformSpinning::MakeSpin() {
  if (spinning_) return;
  spinning_ = true;
  StartSequence(Cycle());
}

void PlatformSpinning::Stop() {
  if (!spinning_) return;
  spinning_ = false;
  // Both are needed: ending the coroutine alone would let a turn already under way run on.
  StopAllSequences();
  engine().tweens().CancelAll(gameObject());
}

rv::Sequence PlatformSpinning::Cycle() {
  for (;;) {
    engine().tweens().RotateLocal(gameObject(), {0, 0, 180}, kTurnSeconds);
    co_await rv::WaitSeconds{kTurnSeconds + kRestSeconds};
    engine().tweens().RotateLocal(gameObject(), {0, 0, 360}, kTurnSeconds);
    co_await rv::WaitSeconds{kTurnSeconds + kRestSeconds};
  }
}
