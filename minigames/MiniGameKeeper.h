#pragma once
#include <cstdint>
#include <string>

namespace rv {
class PrefStore;
}

/// What a bundled mini-game reports to: its own run state, score, best, level and variant,
/// the last three stored under its own preference keys, so nothing of a mini-game reaches a
/// basketball mode's score, best or leaderboard. Coins go to the one shared balance.
///
/// Owned by the mini-game's screen; the preference store belongs to the engine and outlives
/// it. Bind before the first report.
class MiniGameKeeper {
 public:
  /// The keeper's side of the game state the mini-games test: START before the run's first
  /// point, PLAYING after it, RESULTS once the run is over.
  enum class State : int32_t { START = 1, PLAYING = 2, RESULTS = 7 };

  struct Def {
    std::string name;        ///< the game's name ("battery"), part of every key
    int32_t variant = 0;     ///< GetMode answers it; part of the best, runs and level keys
    /// The key of the level counter; empty: kMiniGameLevelPrefix + name + variant.
    std::string levelKey;
  };

  /// Takes the game's keys and reads its best and level; stores the variant as the last one
  /// played. A new run starts.
  void Bind(rv::PrefStore& prefs, Def def);
  bool bound() const { return prefs_ != nullptr; }

  /// A new run: START, score 0.
  void StartRun();
  /// `score` points more (ignored once the run is over); the best follows the run's score
  /// and is stored at once. `p_initialScore` is accepted for the shared call shape.
  void Score(int32_t score, bool p_initialScore = false);
  /// The run is over: RESULTS, one more run counted, the best stored. A second Die in the
  /// same run is ignored.
  void Die();
  /// Adds `amount` coins to the shared balance (stored at once by the game).
  void AddCoins(int32_t amount, bool playSound);

  int32_t GetScore() const { return score_; }
  int32_t GetBestScore() const { return best_; }
  /// Whether this run's score beat the best the run started with.
  bool IsNewBest() const { return score_ > bestAtStart_; }
  int32_t GetLevel() const { return level_; }
  /// Stores `level` under the game's level key.
  void SetLevel(int32_t level);
  /// The variant: what the mini-games read as the current mode.
  int32_t GetMode() const { return def_.variant; }
  int32_t GetTotalAttempts() const { return runs_; }
  State state() const { return state_; }
  bool IsResults() const { return state_ == State::RESULTS; }
  bool IsStart() const { return state_ == State::START; }
  const std::string& name() const { return def_.name; }
  /// "START", "PLAYING" or "RESULTS".
  static const char* StateName(State s);

  std::string BestKey() const;
  std::string RunsKey() const;
  std::string LevelKey() const;

 private:
  rv::PrefStore* prefs_ = nullptr;
  Def def_;
  State state_ = State::START;
  int32_t score_ = 0;
  int32_t best_ = 0;
  int32_t bestAtStart_ = 0;
  int32_t level_ = 0;
  int32_t runs_ = 0;
};
