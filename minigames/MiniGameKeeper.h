#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "shell/RunReport.h"

namespace rv {
class PrefStore;
}

/// What a bundled mini-game reports to, behind the same calls the play modes use
/// (RunReport): its own run state, score, best, level and variant, the last three stored
/// under its own preference keys, so nothing of a mini-game reaches a basketball mode's score,
/// best or leaderboard. Coins go to the one shared balance (the game scene's, through
/// GameLink), so they buy balls in the shop.
///
/// A run goes START (set up, nothing scored) → SHOOT (played: the first Score, or Play) →
/// RESULTS (Die: over; a second Die in the run is ignored). Owned by the mini-game's screen,
/// which hands it to its own parts; it is never registered for the scene, whose report is
/// the game scene's. The preference store belongs to the engine and outlives it. Bind before
/// the first report.
class MiniGameKeeper : public RunReport {
 public:
  struct Def {
    std::string name;        ///< the game's name ("battery"), part of every key
    int32_t variant = 0;     ///< GetCurrentMode answers it; part of the best, runs and level keys
    /// The key of the level counter; empty: kMiniGameLevelPrefix + name + variant.
    std::string levelKey;
    bool levelBased = false; ///< the game counts levels (IsLevelBased)
  };

  /// Takes the game's keys and reads its best, runs and level; stores the variant as the last
  /// one played. A new run starts.
  void Bind(rv::PrefStore& prefs, Def def);
  bool bound() const { return prefs_ != nullptr; }
  /// Called by ShowResultsScreen: the screen's run-end card.
  std::function<void()> m_onShowResults;

  /// A new run: START, score 0.
  void StartRun();
  /// The player acts: START becomes SHOOT (nothing in RESULTS).
  void Play();
  /// Stores `level` under the game's level key.
  void SetLevel(int32_t level);
  /// Whether this run's score beat the best the run started with.
  bool IsNewBest() const { return score_ > bestAtStart_; }
  int32_t GetMode() const { return def_.variant; }
  bool IsResults() const { return state_ == GAME_STATE::RESULTS; }
  bool IsStart() const { return state_ == GAME_STATE::START; }
  const std::string& name() const { return def_.name; }

  // ---- the run ---------------------------------------------------------------------------
  /// `score` points more (ignored once the run is over); the run is being played from now on;
  /// the best follows the run's score and is stored at once.
  void Score(int32_t score, bool p_initialScore) override;
  /// The run is over: RESULTS, one more run counted, everything stored and flushed.
  void Die() override;
  void AddCoins(int32_t amount, bool playSound) override;
  void RestartScore(int32_t score) override;
  /// Stores the best when the run beat it; mini-games post to no leaderboard.
  void PostScoreToLeaderboards() override;
  void ShowResultsScreen() override;
  /// The run stops without a death (time up): over, as Die.
  void StopPlay() override;

  // ---- what the run is -------------------------------------------------------------------
  int32_t GetScore() const override { return score_; }
  int32_t LastScoreAdded() const override { return lastAdded_; }
  /// The stored level of a level-based game; an endless game answers its running score (the
  /// platform or stage the run has reached).
  int32_t GetLevel() const override { return def_.levelBased ? level_ : score_; }
  bool IsLevelBased() const override { return def_.levelBased; }
  /// The variant: what the mini-games read as the current mode.
  int32_t GetCurrentMode() const override { return def_.variant; }
  FDGamesceneInstance* CurrentModeInstance() const override { return nullptr; }
  int32_t GetBestScore() const override { return best_; }
  /// The runs ended.
  int32_t GetTotalAttempts() const override { return runs_; }
  GAME_STATE State() const override { return state_; }

  const std::string& BestKey() const { return bestKey_; }
  const std::string& RunsKey() const { return runsKey_; }
  const std::string& LevelKey() const { return levelKey_; }

 private:
  rv::PrefStore* prefs_ = nullptr;
  Def def_;
  std::string bestKey_, runsKey_, levelKey_;
  GAME_STATE state_ = GAME_STATE::START;
  int32_t score_ = 0;
  int32_t lastAdded_ = 0;
  int32_t best_ = 0;
  int32_t bestAtStart_ = 0;
  int32_t level_ = 0;
  int32_t runs_ = 0;
};
