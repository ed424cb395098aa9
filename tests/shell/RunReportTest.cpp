#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/ModePosition.h"
#include "shell/RunReport.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {

using modetest::ModeGame;

// Every mode reports to the game scene it was built with, and a reloaded scene's game takes
// over: nothing keeps reporting into the scene that went.
TEST(RunReport, EveryModeIsHandedTheGameAndAReloadHandsTheNewOne) {
  ModeGame g(0);
  ASSERT_FALSE(g.game->m_listGamesceneInstance.empty());
  EXPECT_EQ(RunReport::Current(), static_cast<RunReport*>(g.game));
  for (FDGamesceneInstance* mode : g.game->m_listGamesceneInstance) {
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->report(), static_cast<RunReport*>(g.game)) << mode->GameName;
  }

  GameScene* before = g.game;
  g.engine.LoadScene(rv::scene::kGameScene);
  g.Frame();
  GameScene* after = GameScene::instance;
  ASSERT_NE(after, nullptr);
  ASSERT_NE(after, before);
  EXPECT_EQ(RunReport::Current(), static_cast<RunReport*>(after));
  for (FDGamesceneInstance* mode : after->m_listGamesceneInstance)
    EXPECT_EQ(mode->report(), static_cast<RunReport*>(after)) << mode->GameName;
}

// The report answers from the run it reports on.
TEST(RunReport, AnswersWhatTheGameSceneKnows) {
  ModeGame g(rv::game::kHalfCourt);
  RunReport& r = *g.game;
  EXPECT_EQ(r.GetCurrentMode(), rv::game::kHalfCourt);
  EXPECT_EQ(r.CurrentModeInstance(), g.mode());
  EXPECT_FALSE(r.IsLevelBased());
  r.RestartScore(7);
  EXPECT_EQ(r.GetScore(), 7);
  EXPECT_EQ(g.game->m_textScore->text, "07");
  r.Score(2, true);
  EXPECT_EQ(r.LastScoreAdded(), 2);
  EXPECT_EQ(r.GetScore(), 9);
  r.Die();
  EXPECT_TRUE(r.InResults());
}

}  // namespace
