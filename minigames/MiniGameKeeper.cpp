#include "minigames/MiniGameKeeper.h"

#include "engine/prefs/PrefStore.h"
#include "foundation/PrefKeys.h"
#include "services/GameLink.h"

namespace keys = rv::game::keys;

void MiniGameKeeper::Bind(rv::PrefStore& prefs, Def def) {
  prefs_ = &prefs;
  def_ = std::move(def);
  best_ = prefs.GetInt(BestKey(), 0);
  level_ = prefs.GetInt(LevelKey(), 0);
  runs_ = prefs.GetInt(RunsKey(), 0);
  prefs.SetInt(keys::kMiniGameVariantPrefix + def_.name, def_.variant);
  StartRun();
}

std::string MiniGameKeeper::BestKey() const {
  return keys::kMiniGameBestPrefix + def_.name + std::to_string(def_.variant);
}
std::string MiniGameKeeper::RunsKey() const {
  return keys::kMiniGameRunsPrefix + def_.name + std::to_string(def_.variant);
}
std::string MiniGameKeeper::LevelKey() const {
  return def_.levelKey.empty() ? keys::kMiniGameLevelPrefix + def_.name + std::to_string(def_.variant) : def_.levelKey;
}

const char* MiniGameKeeper::StateName(State s) {
  switch (s) {
    case State::START: return "START";
    case State::PLAYING: return "PLAYING";
    case State::RESULTS: return "RESULTS";
  }
  return "START";
}

void MiniGameKeeper::StartRun() {
  state_ = State::START;
  score_ = 0;
  bestAtStart_ = best_;
}

void MiniGameKeeper::Score(int32_t score, bool) {
  if (state_ == State::RESULTS) return;
  state_ = State::PLAYING;
  score_ += score;
  if (score_ > best_) {
    best_ = score_;
    if (prefs_) prefs_->SetInt(BestKey(), best_);
  }
}

void MiniGameKeeper::Die() {
  if (state_ == State::RESULTS) return;
  state_ = State::RESULTS;
  ++runs_;
  if (!prefs_) return;
  prefs_->SetInt(RunsKey(), runs_);
  prefs_->SetInt(BestKey(), best_);
  prefs_->Flush();
}

void MiniGameKeeper::AddCoins(int32_t amount, bool playSound) {
  if (GameLink* game = GameLink::Current()) game->AddCoins(amount, playSound);
}

void MiniGameKeeper::SetLevel(int32_t level) {
  level_ = level;
  if (prefs_) prefs_->SetInt(LevelKey(), level_);
}
