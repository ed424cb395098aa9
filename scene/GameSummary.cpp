/*
 * Gathers a snapshot of the running game from the engine, the game manager, the current run and a
 * shown minigame. Only the engine is required: the other sources may be absent, and their parts of
 * the summary then keep their initial values.
 */
#include "scene/GameSummary.h"

#include "engine/core/Engine.h"
#include "foundation/ZGameMgr.h"
#include "minigames/MiniGameScene.h"
#include "scene/arcade/ArcadeDump.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/RunReport.h"

namespace rv::scene {

GameSummary SummarizeGame(Engine& engine) {
  GameSummary s;
  s.timeScale = engine.time().timeScale;
  s.sceneIndex = engine.activeSceneIndex();
  if (ZGameMgr* mgr = ZGameMgr::instance) {
    s.paused = mgr->isPause;
    s.online = mgr->isOnline;
  }
  // The game scene's run, as its modes see it.
  if (const RunReport* g = RunReport::Current()) {
    // A run can lack a mode instance: mode_name is then empty, and DescribeArcadeMode below
    // receives null.
    const FDGamesceneInstance* mode = g->CurrentModeInstance();
    s.fields.emplace_back("state", std::string(GameStateName(g->State())));
    // Braces make the widening to int64_t explicit and refuse a narrowing conversion at compile
    // time.
    s.fields.emplace_back("mode", int64_t{g->GetCurrentMode()});
    s.fields.emplace_back("mode_name", mode ? mode->GameName : std::string());
    s.fields.emplace_back("score", int64_t{g->GetScore()});
    s.fields.emplace_back("level", int64_t{g->RunLevel()});
    s.fields.emplace_back("coins", int64_t{g->GetCurrentCoins()});
    s.fields.emplace_back("best", int64_t{g->GetBestScore()});
    s.fields.emplace_back("attempts", int64_t{g->GetTotalAttempts()});
    // This key and "demo" differ from the names of the getters behind them.
    s.fields.emplace_back("ball", int64_t{g->GetCurrentSelectedBird()});
    s.fields.emplace_back("demo", g->IsAttractRun());
    s.mode = DescribeArcadeMode(mode);
  }
  if (MiniGameScene* mini = MiniGameScene::Shown(engine)) {
    s.minigame = mini->DumpFields();
    s.minigameLists = mini->DumpLists();
  }
  return s;
}

}  // namespace rv::scene
