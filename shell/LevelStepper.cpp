#include "shell/LevelStepper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "shell/Shown.h"

using shell::SetShown;

int32_t LevelStepper::Reached(GameScene& game) const {
  FDGamesceneInstance* mode = game.m_scriptGamesceneInstance;
  if (!mode || !game.IsLevelBased()) return 0;
  rv::PrefStore& prefs = engine().prefs();
  const std::string key = ReachedKey(mode->GameName);
  const int32_t level = game.GetLevel();
  const int32_t stored = prefs.GetInt(key, 0);
  if (level > stored) prefs.SetInt(key, level);
  return std::max(stored, level);
}

void LevelStepper::Prev() {
  if (GameScene* game = GameScene::instance; game && game->IsLevelBased() && game->GetLevel() > 1) game->PrevLevel();
}

void LevelStepper::Next() {
  GameScene* game = GameScene::instance;
  if (game && game->IsLevelBased() && game->GetLevel() < Reached(*game)) game->NextLevel();
}

void LevelStepper::Update() {
  GameScene* game = GameScene::instance;
  // Only while a level run waits for its first shot: a skip mid-shot or on the title would
  // set a run up under the player's hand.
  const bool waiting = game && game->m_eState == GAME_STATE::IDLE && game->IsLevelBased() && !game->IsAttractRun() &&
                       !(game->m_objTitleGroup && game->m_objTitleGroup->activeSelf());
  const int32_t reached = waiting ? Reached(*game) : 0;
  SetShown(m_objectPrev, waiting && game->GetLevel() > 1);
  SetShown(m_objectNext, waiting && game->GetLevel() < reached);
}
