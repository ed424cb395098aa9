#pragma once
#include <cstdint>
#include <functional>
#include <utility>

namespace rv {
class GameObject;
}

/// The steps the game scene takes after a death, a success or the results step.
enum class TransitionStep : int32_t { None, ShowResults, SetupLevel, ShowUnlock };

/// The game scene's one pending next step. The timer is a tween of a holder object's scale to
/// its own scale, so cancelling the holder's tweens cancels the step; starting a step cancels
/// the one before. Owned by the game scene; `run` is called with each step when it is due.
class TransitionTimer {
 public:
  explicit TransitionTimer(std::function<void(TransitionStep)> run) : run_(std::move(run)) {}

  /// Cancels the pending step and every other tween of `holder`, then starts `step`
  /// `seconds` from now on `holder` (not owned; it must outlive the step).
  void Start(rv::GameObject& holder, float seconds, TransitionStep step);
  /// Cancels the pending step (every tween of `holder`).
  void Cancel(rv::GameObject& holder);
  TransitionStep pending() const { return pending_; }

 private:
  void Fire();

  std::function<void(TransitionStep)> run_;
  TransitionStep pending_ = TransitionStep::None;
};
