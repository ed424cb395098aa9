/*
 * Start records the step and Fire hands it to the callback when the tween completes, so one step
 * at most is pending.
 */
#include "shell/TransitionTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

void TransitionTimer::Start(rv::GameObject& holder, float seconds, TransitionStep step) {
  rv::TweenSystem& tweens = holder.engine().tweens();
  tweens.CancelAll(&holder);
  pending_ = step;
  tweens.Scale(&holder, holder.transform().localScale(), seconds).SetOnComplete([this] { Fire(); });
}

void TransitionTimer::Cancel(rv::GameObject& holder) {
  holder.engine().tweens().CancelAll(&holder);
  pending_ = TransitionStep::None;
}

void TransitionTimer::Fire() {
  const TransitionStep step = pending_;
  // Cleared before the call, because the callback may start the next step, and clearing afterwards
  // would wipe it.
  pending_ = TransitionStep::None;
  if (run_) run_(step);
}
