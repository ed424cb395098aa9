#include "basketball/modes/RunStart.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "shell/GameScene.h"

namespace modes {

void StartRunScore(bool& gameStarted, rv::Text* banner) {
  if (gameStarted) return;
  gameStarted = true;
  if (GameScene* scene = GameScene::instance) {
    scene->m_currentScore = 0;
    if (scene->m_textScoreShadow) scene->m_textScoreShadow->text = fmt::format("{:02d}", scene->m_currentScore);
  }
  if (banner) banner->text = "SCORE";
}

}  // namespace modes
