#include "scene/GameSummary.h"

#include "engine/core/Engine.h"
#include "foundation/ZGameMgr.h"

namespace rv::scene {

GameSummary SummarizeGame(Engine& engine) {
  GameSummary s;
  s.timeScale = engine.time().timeScale;
  s.sceneIndex = engine.activeSceneIndex();
  if (ZGameMgr* mgr = ZGameMgr::instance) {
    s.paused = mgr->isPause;
    s.online = mgr->isOnline;
  }
  return s;
}

}  // namespace rv::scene
