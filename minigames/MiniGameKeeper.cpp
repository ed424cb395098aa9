/*
 * Keeps one mini-game run's state and score and writes its records to the preference store. Bind
 * comes first, since it sets the store and the keys; unbound, the counts still change but nothing
 * is saved. Score saves a new best at once, while Die adds to the run count and flushes.
 */
#include "minigames/MiniGameKeeper.h"

#include "engine/prefs/PrefStore.h"
#include "foundation/PrefKeys.h"
#include "services/GameLink.h"

namespace keys = rv::game::keys;

void MiniGameKeeper::Bind(rv::PrefStore& prefs, Def def) {
  prefs_ = &prefs;
  def_ = std::move(def);
  // Made once: a score or a level stored mid-run builds no key.
  const std::string suffix = def_.name + std::to_string(def_.variant);
  bestKey_ = keys::kMiniGameBestPrefix + suffix;
  runsKey_ = keys::kMiniGameRunsPrefix + suffix;
  // A levelKey given in Def is used as it stands, without name or variant, so variants given the
  // same key share one level.
  levelKey_ = def_.levelKey.empty() ? keys::kMiniGameLevelPrefix + suffix : def_.levelKey;
  best_ = prefs.GetInt(BestKey(), 0);
  level_ = prefs.GetInt(LevelKey(), 0);
  runs_ = prefs.GetInt(RunsKey(), 0);
  prefs.SetInt(keys::kMiniGameVariantPrefix + def_.name, def_.variant);
  StartRun();
}

void MiniGameKeeper::StartRun() {
  state_ = GAME_STATE::START;
  score_ = 0;
  lastAdded_ = 0;
  // Kept apart from best_, which Score raises: from a best of 10, a run reaching 12 makes best_
  // 12, yet IsNewBest still compares 12 with 10.
  bestAtStart_ = best_;
}

void MiniGameKeeper::Play() {
  if (state_ == GAME_STATE::START) state_ = GAME_STATE::SHOOT;
}

void MiniGameKeeper::Score(int32_t score, bool) {
  if (state_ == GAME_STATE::RESULTS) return;
  state_ = GAME_STATE::SHOOT;
  lastAdded_ = score;
  score_ += score;
  if (score_ > best_) {
    best_ = score_;
    if (prefs_) prefs_->SetInt(bestKey_, best_);
  }
}

void MiniGameKeeper::Die() {
  if (state_ == GAME_STATE::RESULTS) return;
  state_ = GAME_STATE::RESULTS;
  ++runs_;
  if (!prefs_) return;
  prefs_->SetInt(RunsKey(), runs_);
  PostScoreToLeaderboards();
  prefs_->Flush();
}

void MiniGameKeeper::StopPlay() { Die(); }

void MiniGameKeeper::AddCoins(int32_t amount, bool playSound) {
  if (GameLink* game = GameLink::Current()) game->AddCoins(amount, playSound);
}

void MiniGameKeeper::RestartScore(int32_t score) { score_ = score; }

void MiniGameKeeper::PostScoreToLeaderboards() {
  // Catches a score set by RestartScore, which does not touch the best itself.
  if (score_ > best_) best_ = score_;
  if (prefs_) prefs_->SetInt(bestKey_, best_);
}

void MiniGameKeeper::ShowResultsScreen() {
  if (m_onShowResults) m_onShowResults();
}

void MiniGameKeeper::SetLevel(int32_t level) {
  level_ = level;
  if (prefs_) prefs_->SetInt(LevelKey(), level_);
}
