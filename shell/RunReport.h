#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "shell/GameState.h"

class CourtDirector;
class FDGamesceneInstance;
struct ShopBird;
namespace rv {
class GameObject;
class ParticleEmitter;
}  // namespace rv

/// How a play mode (and what it spawns: balls, checkers, meters) reports its run and asks
/// about it: score, death, coins, level, mode and state. The game scene implements it for the
/// basketball modes and hands itself to every mode of its list at creation
/// (FDGamesceneInstance::report()); a mini-game's keeper implements it for its own games.
/// Whoever implements it also registers itself for the loaded scene (Register), so that
/// objects that are not modes find it with Current(). Nobody that holds one owns it.
///
/// The first blocks are what every implementation answers; the attract demo's block is the
/// title's, the next block is the basketball court's dressing and the last the flying modes'
/// (arcade/), and an implementation without a demo, a court or a flyer keeps their defaults.
class RunReport {
 public:
  /// The report registered for the loaded scene, or nullptr (none, or it went with its scene).
  static RunReport* Current();
  /// Registers `report` (not owned) for the loaded scene; nullptr clears it.
  static void Register(RunReport* report);

  // ---- the run -------------------------------------------------------------------------
  /// A point or basket worth `score` was made. `p_initialScore` is true for a basket that
  /// counts in full (the mode's best follows the running score); a timed mode's practice
  /// basket before its clock starts passes false.
  virtual void Score(int32_t score, bool p_initialScore) = 0;
  /// The run is lost (ignored once its results are pending or during the gift unlock).
  virtual void Die() = 0;
  /// Adds `amount` coins to the shared balance (stored at once).
  virtual void AddCoins(int32_t amount, bool playSound) = 0;
  /// Restarts the running score at `score` and redraws the score board (a timed mode's clock
  /// starting, a run's first basket).
  virtual void RestartScore(int32_t score) = 0;
  /// Stores the run's score as the mode's best when it beats it, and posts it to the mode's
  /// leaderboard (not in a demo run).
  virtual void PostScoreToLeaderboards() = 0;
  /// The end-of-run step (the unlock check or the next run) after a mode's own results card.
  virtual void ShowResultsScreen() = 0;
  /// The mode is not being played and no death is reported: the state becomes IDLE. A timed
  /// mode's time-up calls it, so that nothing treats the run as played while the mode shows
  /// its card, and so does a mode that sets its own run up again.
  virtual void StopPlay() = 0;

  // ---- what the run is -----------------------------------------------------------------
  /// The running score.
  virtual int32_t GetScore() const = 0;
  /// The value passed to the last Score.
  virtual int32_t LastScoreAdded() const = 0;
  /// The current level (level modes; an endless mode answers its running value).
  virtual int32_t GetLevel() const = 0;
  /// Whether the current mode counts levels rather than points.
  virtual bool IsLevelBased() const = 0;
  /// The current mode's position (rv::game::ModePosition).
  virtual int32_t GetCurrentMode() const = 0;
  /// The current mode itself, or nullptr (not owned).
  virtual FDGamesceneInstance* CurrentModeInstance() const = 0;
  /// The current mode's stored best (its level for a level mode).
  virtual int32_t GetBestScore() const = 0;
  /// The current mode's stored attempts.
  virtual int32_t GetTotalAttempts() const = 0;
  /// The run's state; RESULTS means the run is over and its next step is pending, START is
  /// the transitional state (start-up, the open mode list, right after a continue).
  virtual GAME_STATE State() const = 0;
  bool InResults() const { return State() == GAME_STATE::RESULTS; }
  /// The level this run has reached; a level mode's GetLevel answers the mode's stored level,
  /// which a run can be below.
  virtual int32_t RunLevel() const { return GetLevel(); }

  // ---- the title's attract demo (defaults: no demo) ------------------------------------
  /// The runs are the attract demo's: no scores posted, no interstitials.
  virtual bool IsAttractRun() const { return false; }
  /// The attract demo takes over the runs (the bot plays them) until the scene is loaded again.
  virtual void BeginDemo() {}

  // ---- the court's dressing (defaults: no court, no ball choice) -----------------------
  /// The ball item as stored ("currentBird"), which may lie outside the ball types.
  virtual int32_t GetCurrentSelectedBird() const { return 0; }
  /// The ball item shown and played: the selected one, or 0 when it lies outside the types.
  virtual int32_t SafeItem() const { return 0; }
  /// The name of the ball's pool template, or `fallback` when the scene has none.
  virtual std::string BallTemplateName(const std::string& fallback) const { return fallback; }
  /// Plays the hit spark at a local position of the play area.
  virtual void SpawnBallParticle(rv::Vec3 p_position) { (void)p_position; }
  /// The court's dresser and crowd pacer, or nullptr (not owned).
  virtual CourtDirector* Court() const { return nullptr; }

  // ---- the flying modes' dressing (defaults: no shop, no scene pieces) -----------------
  /// The coin balance and the price of the next item (the coin bar's colour).
  virtual int32_t GetCurrentCoins() const { return 0; }
  virtual int32_t GetCurrentShopPrice() const { return 0; }
  /// The flight-profile selector of the flyer (FlightProfiles::Of).
  virtual int32_t GetBirdType() const { return 0; }
  /// The selected item's shop record (its flap animation and floor squash), or nullptr.
  virtual const ShopBird* CurrentShopBird() const { return nullptr; }
  /// Where a flyer starts its run, or nullptr (a scene object, not owned).
  virtual rv::GameObject* CharacterRoot() const { return nullptr; }
  /// The two score bursts of a passed gap (`index` 0 or 1), or nullptr (not owned).
  virtual rv::ParticleEmitter* ScoreParticle(int32_t index) const {
    (void)index;
    return nullptr;
  }

 protected:
  ~RunReport() = default;
};
