#include "basketball/modes/RunStart.h"

#include "engine/ui/Text.h"
#include "shell/GameScene.h"

namespace modes {

void StartRunScore(bool& gameStarted, rv::Text* banner) {
  if (gameStarted) return;
  gameStarted = true;
  if (GameScene* scene = GameScene::instance) {
    scene->m_currentScore = 0;
    // The board shows the run's 00, not the best it showed while waiting.
    scene->ShowScore(scene->m_currentScore);
  }
  if (banner) banner->text = "SCORE";
}

}  // namespace modes
