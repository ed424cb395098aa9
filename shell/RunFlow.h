#pragma once
#include <cstdint>
#include <functional>

#include "shell/GameState.h"
#include "shell/TransitionTimer.h"

namespace rv {
class GameObject;
}

/// The run's state machine and its counters: what holds the game (GAME_STATE: the title, a
/// run set up or being played, its results pending, the shop, the gift unlock), the running
/// score and level, the last value scored, the deaths since start-up, whether the runs are the
/// title's demo, whether a gift unlock is under way, and the one step pending after a death, a
/// success or the results step. It decides what each run event does to them; what the screen
/// shows is the RunShow's. Owned by the game scene, which names these fields m_eState,
/// m_currentScore, m_currentLevel, m_scoreAdded, m_currentAttempts and m_isUnlocking; `run`
/// is called with each step when it is due.
class RunFlow {
 public:
  explicit RunFlow(std::function<void(TransitionStep)> run) : timer_(std::move(run)) {}

  GAME_STATE state = GAME_STATE::TITLE_SCREEN;
  int32_t score = 0;       ///< the running score
  int32_t level = 0;       ///< a level mode's level; an endless mode's best, then a copy of score
  int32_t scoreAdded = 0;  ///< the last value passed to Score
  int32_t attempts = 0;    ///< the mode's stored attempts at start-up, plus every death since
  bool demo = false;       ///< the title's attract mode plays (no scores posted, no interstitials)
  bool unlocking = false;  ///< a gift unlock is announced or running (the back key waits for it)

  /// The play area's press and release reach the mode: not on the title nor on the results.
  bool TakesPresses() const { return state != GAME_STATE::TITLE_SCREEN && state != GAME_STATE::RESULTS; }
  /// The mode is ticked: not on the title, in the shop or during the gift unlock.
  bool Ticks() const {
    return state != GAME_STATE::TITLE_SCREEN && state != GAME_STATE::SHOP && state != GAME_STATE::UNLOCK;
  }
  /// A death ends the run: not during the gift unlock nor once its results are pending.
  bool CanDie() const { return state != GAME_STATE::UNLOCK && state != GAME_STATE::RESULTS; }
  bool InResults() const { return state == GAME_STATE::RESULTS; }
  /// The continue offer still waits for its answer (the results step is what is pending).
  bool OfferWaiting() const { return InResults() && timer_.pending() == TransitionStep::ShowResults; }

  /// A basket worth `value`: a level mode counts one level up (or down, for nothing), an
  /// endless mode the points; the level follows the score. Returns the new score.
  int32_t Score(int32_t value, bool levelBased);
  /// The run was lost: its results are pending, and it counts as one more attempt.
  void Died();
  /// A run is set up from the mode's `best`: the level is the best and the score starts there.
  void SetUp(int32_t best);

  /// Cancels the pending step (and every other tween of `holder`), then starts `step`
  /// `seconds` from now on `holder` (not owned; it must outlive the step).
  void After(rv::GameObject& holder, float seconds, TransitionStep step) { timer_.Start(holder, seconds, step); }
  /// Cancels the pending step (every tween of `holder`).
  void Cancel(rv::GameObject& holder) { timer_.Cancel(holder); }
  TransitionStep pending() const { return timer_.pending(); }

 private:
  TransitionTimer timer_;
};
