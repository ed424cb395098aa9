/*
 * Runs a complete game scene in the shell test harness and checks what start-up, scoring, deaths,
 * pausing and the back key do to it. A test builds its own Game, moves time on with Frame, Frames
 * or Run, and calls the scene's methods where a player would touch the screen. Outcomes are read
 * back from the scene's fields, the preference store, the calls recorded by the test modes and the
 * log. Time matters in many tests: a death leads to its results about one second later, and a
 * passed level to the next one after three.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/RunBinary.h"

namespace {

using shelltest::Game;
using shelltest::LogMark;

// The order matters: tests expect index 0 to store under "Attempts_Alpha" and index 2 to show
// "Gamma". No type is given here, and the scene treats these modes as endless.
const std::vector<shelltest::ModeSpec> kEndless = {{"Alpha"}, {"Beta"}, {"Gamma"}};

TEST(GameSceneStart, FirstStartWritesTheDefaultsAndASecondChangesNone) {
  rv::testing::TempDir dir;
  {
    // The block destroys this game before the second one opens the same directory, so the second
    // can know the progress only from what was stored there.
    Game g(kEndless, dir.path, /*consent=*/false);
    g.Frame();
    auto& p = g.prefs();
    // Reading with a default of -1 tells a stored 0 from a key that was never written.
    for (const char* key : {"Hit", "Mode", "currentBird", "currentPurchaseCount", "currentUnlockedBird", "attempts",
                            "achievement_onetries", "achievement_level", "achievement_level_count", "Attempts0",
                            "Attempts2"})
      EXPECT_EQ(p.GetInt(key, -1), 0) << key;
    // Ball 0 is owned from the start and balls 1 to 48 are stored as not owned, which makes 49
    // keys. The check on "birdbought49" catches a loop that writes one too many.
    EXPECT_EQ(p.GetInt("birdbought0"), 1);
    for (int i = 1; i < 49; ++i) EXPECT_EQ(p.GetInt("birdbought" + std::to_string(i), -1), 0) << i;
    EXPECT_FALSE(p.HasKey("birdbought49"));
    EXPECT_EQ(p.GetInt("Level"), 1);
    EXPECT_EQ(g.game->m_eState, GAME_STATE::TITLE_SCREEN);
    EXPECT_TRUE(g.game->m_objPrivacyPolicy->activeSelf()) << "no consent yet";
    // Progress made in the first run.
    p.SetInt("Hit", 17);
    p.SetInt("Mode", 2);
    p.SetInt("birdbought5", 1);
    p.SetInt("currentBird", 5);
    p.SetInt("PrivacyOk", 1);
    p.Flush();
  }
  Game g(kEndless, dir.path);
  g.Frame();
  EXPECT_EQ(g.prefs().GetInt("Hit"), 17);
  EXPECT_EQ(g.prefs().GetInt("Mode"), 2);
  EXPECT_EQ(g.prefs().GetInt("birdbought5"), 1);
  EXPECT_EQ(g.prefs().GetInt("birdbought0"), 1);
  EXPECT_EQ(g.game->m_currentHits, 17);
  EXPECT_EQ(g.game->m_currentItem, 5);
  // The stored mode 2 selects the third entry of the list, whose name the title shows.
  EXPECT_EQ(g.game->m_scriptGamesceneInstance, g.modes[2]);
  EXPECT_EQ(g.game->m_textModes->text, "Gamma");
  EXPECT_FALSE(g.game->m_objPrivacyPolicy->activeSelf());
  // Only the current mode's object is active.
  EXPECT_FALSE(g.modes[0]->gameObject()->activeSelf());
  EXPECT_TRUE(g.modes[2]->gameObject()->activeSelf());
}

TEST(GameSceneStart, StoredIndicesOutsideTheListsFallBackToZeroAndStayStored) {
  struct Case {
    const char* key;
    // With three modes the valid indices are 0 to 2, and with 49 balls they are 0 to 48. The value
    // 49 is the first one past the end, so it catches a comparison that is off by one.
    int32_t stored;
  } cases[] = {{"Mode", 9}, {"Mode", -1}, {"currentBird", 49}, {"currentBird", 400}};
  for (const Case& c : cases) {
    rv::testing::TempDir dir;
    {
      // The bad value is written through a store of its own, which is gone before the game opens
      // the directory.
      rv::PrefStore p;
      ASSERT_TRUE(p.Open(dir.path));
      p.SetInt(c.key, c.stored);
      p.Flush();
    }
    // Taken before the game is built, so that lines logged during start-up are counted too.
    LogMark mark;
    Game g(kEndless, dir.path);
    g.StartRun();
    EXPECT_EQ(g.game->GetMode(), 0) << c.key << " " << c.stored;
    EXPECT_EQ(g.game->GetCurrentSelectedBird(), 0) << c.key << " " << c.stored;
    EXPECT_EQ(g.game->m_scriptGamesceneInstance, g.modes[0]);
    EXPECT_EQ(g.prefs().GetInt(c.key), c.stored) << "kept until the player changes it";
    // Adding both counts lets one check serve both keys: one fallback line is expected, whichever
    // index was bad.
    EXPECT_EQ(mark.Count("playing mode 0") + mark.Count("showing ball 0"), 1);
    // A choice of the player replaces the stored value.
    if (std::string(c.key) == "Mode") {
      // The step starts from the fallback mode 0, not from the stored 9 or -1, so the next mode is
      // 1.
      g.game->ChangeMode(false);
      EXPECT_EQ(g.prefs().GetInt("Mode"), 1);
    } else {
      // The defaults give the player ball 0 alone, so ball 3 is marked as owned before it is used.
      g.prefs().SetInt("birdbought3", 1);
      g.game->UseBird(3);
      EXPECT_EQ(g.prefs().GetInt("currentBird"), 3);
    }
  }
}

TEST(GameSceneScore, ShowScoreFormatsAndPlacesTheBoard) {
  Game g(kEndless);
  g.Frame();
  struct Case {
    int32_t score;
    const char* main;
    const char* shadow;
    // Scores are padded to two digits. A third and a fourth digit each move the board 17 to the
    // right and add 0.5 to its scale: 184, 201, 218 and 1, 1.5, 2. The main text stops at 9999
    // while the shadow shows the full 12345, and the board keeps its four-digit place.
    float x, scale;
  } cases[] = {{5, "05", "05", 184.f, 1.f},       {0, "00", "00", 184.f, 1.f},
               {123, "123", "123", 201.f, 1.5f},  {9999, "9999", "9999", 218.f, 2.f},
               {12345, "9999", "12345", 218.f, 2.f}};
  auto* rt = g.game->m_groupScore->GetComponent<rv::RectTransform>();
  // Read before the first score, because showing a score may move the board sideways but not up or
  // down.
  const float y = rt->anchoredPosition().y;
  for (const Case& c : cases) {
    g.game->ShowScore(c.score);
    EXPECT_EQ(g.game->m_textScore->text, c.main) << c.score;
    EXPECT_EQ(g.game->m_textScoreShadow->text, c.shadow) << c.score;
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.x) << c.score;
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, y);
    EXPECT_FLOAT_EQ(g.game->m_objScoreboardScale->transform().localScale().x, c.scale) << c.score;
  }
}

TEST(GameSceneScore, EndlessScoresAddTheValueAndLevelScoresOneLevel) {
  Game g({{"Levels", GAME_TYPE::LEVEL}, {"Endless"}});
  g.StartRun();
  ASSERT_TRUE(g.game->IsLevelBased());
  EXPECT_EQ(g.game->GetLevel(), 1);
  // In a level mode the score field holds the level, so a new player's run starts at 1 and not at
  // 0.
  EXPECT_EQ(g.game->m_currentScore, 1);
  g.game->ButtonDown();
  g.game->Score(3, false);
  EXPECT_EQ(g.game->m_currentScore, 2) << "a level mode advances exactly one level";
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
  EXPECT_EQ(g.mode().GetBestScore(), 2) << "the next level is stored";
  EXPECT_EQ(g.game->m_currentHits, 1) << "one coin per score";
  // Slightly more than the three-second pause, so that the pending setup has run.
  g.Run(3.05);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE) << "the next level is set up 3 s later";
  EXPECT_EQ(g.game->m_currentLevel, 2);

  g.game->ChangeMode(false);
  g.game->ButtonDown();
  // Starting from 0 makes the sum easy to follow: 3 and then 2 give 5, while m_scoreAdded keeps
  // just the last 2.
  g.game->m_currentScore = 0;
  g.game->Score(3, true);
  g.game->Score(2, true);
  EXPECT_EQ(g.game->m_currentScore, 5);
  EXPECT_EQ(g.game->m_currentLevel, 5);
  EXPECT_EQ(g.game->m_scoreAdded, 2);
  EXPECT_EQ(g.mode().GetBestScore(), 5);
  EXPECT_EQ(g.mode().Count("score"), 2);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::SHOOT) << "an endless run goes on";
}

TEST(GameSceneRun, ADeathCountsOnceAndLeadsThroughTheResultsToTheNextRun) {
  Game g(kEndless);
  g.StartRun();
  ASSERT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  const int attemptsBefore = g.game->m_currentAttempts;
  g.game->ButtonDown();
  ASSERT_EQ(g.game->m_eState, GAME_STATE::SHOOT);
  g.game->Die();
  // The second call arrives when the run has already ended, and must not add another attempt or
  // call the mode's hook again.
  g.game->Die();
  EXPECT_EQ(g.mode().Count("die"), 1);
  EXPECT_EQ(g.prefs().GetInt("Attempts_Alpha"), 1);
  EXPECT_EQ(g.game->m_currentAttempts, attemptsBefore + 1);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
  EXPECT_TRUE(g.game->m_objectMiss->activeSelf());
  // Presses after the end of the run do not reach the mode.
  g.game->ButtonDown();
  EXPECT_EQ(g.mode().Count("down"), 1);

  LogMark mark;
  // The two runs bracket the one-second pause: at 0.95 s the results are still pending, and at
  // 1.05 s they have been handled and the next run is idle.
  g.Run(0.95);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
  g.Run(0.1);
  EXPECT_EQ(mark.Count("results: mode 0"), 1);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  EXPECT_FALSE(g.game->m_objectMiss->activeSelf());
  EXPECT_EQ(g.game->m_textTries2->text, "TRIES 1");
  EXPECT_TRUE(g.game->m_textTries2->gameObject()->activeSelf());
}

TEST(GameSceneRun, DieDuringTheGiftUnlockDoesNothing) {
  Game g(kEndless);
  g.StartRun();
  // The state is set by hand, so the test needs no coins or gift to reach it.
  g.game->m_eState = GAME_STATE::UNLOCK;
  g.game->Die();
  EXPECT_EQ(g.mode().Count("die"), 0);
  EXPECT_EQ(g.prefs().GetInt("Attempts_Alpha"), 0);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::UNLOCK);
}

TEST(GameSceneRun, ReturningToTheTitleWithinASecondOfADeathShowsNoResults) {
  Game g(kEndless);
  g.StartRun();
  g.game->ButtonDown();
  g.game->Die();
  g.Run(0.5);
  LogMark mark;
  g.game->ShowTitleScreen();
  // Long enough for the results to have come at one second if going home had left them pending.
  g.Run(2.0);
  EXPECT_EQ(mark.Count("results:"), 0);
  EXPECT_EQ(mark.Count("run set up"), 0);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::TITLE_SCREEN);
  EXPECT_EQ(g.mode().Count("unload"), 1);
}

TEST(GameSceneRun, TheModeTicksOnlyWhileARunIsOnScreen) {
  Game g(kEndless);
  g.Frames(3);
  EXPECT_EQ(g.modes[0]->updates, 0) << "title";
  g.game->StartGame();
  g.Frames(3);
  EXPECT_EQ(g.modes[0]->updates, 3);
  // The ad timer must stand still in the shop as well, so its value is kept from the last frame of
  // play.
  const float adsTime = g.game->m_currentAdsTime;
  g.game->m_eState = GAME_STATE::SHOP;
  g.Frames(3);
  EXPECT_EQ(g.modes[0]->updates, 3);
  EXPECT_FLOAT_EQ(g.game->m_currentAdsTime, adsTime);
  // Back in a state where the mode does tick, so that the pause flag alone has to stop it.
  g.game->m_eState = GAME_STATE::IDLE;
  g.mgr->isPause = true;
  g.Frames(3);
  EXPECT_EQ(g.modes[0]->updates, 3);
}

TEST(GameSceneRun, ThePlayAreaRoutesPressesToTheModeAndTheStateToTheGameManager) {
  Game g(kEndless);
  g.StartRun();
  g.game->ButtonDown();
  g.game->ButtonUp();
  EXPECT_EQ(g.mode().calls.back(), "up");
  EXPECT_EQ(g.game->m_eState, GAME_STATE::SHOOT);
  EXPECT_FALSE(g.game->m_objectTopBar->activeSelf());
  // m_isShooting is a callable held by the manager. The assertion ends the test before an empty
  // one could be called on the next line.
  ASSERT_TRUE(g.mgr->m_isShooting);
  EXPECT_TRUE(g.mgr->m_isShooting());
  g.engine.SendApplicationPause(true);
  EXPECT_TRUE(g.mgr->isPause) << "going to the background during a shot pauses";
  g.game->Resume();
  EXPECT_FALSE(g.mgr->isPause);
}

TEST(GameSceneBackKey, TitleQuitsPlayReturnsToTheTitleAndAPendingGiftBlocksBoth) {
  {
    // Every case has its own game, so a quit requested in one cannot show up in another.
    Game g(kEndless);
    g.Frame();
    g.BackKey();
    EXPECT_TRUE(g.engine.quitRequested()) << "title";
  }
  {
    Game g(kEndless);
    g.StartRun();
    g.BackKey();
    EXPECT_EQ(g.game->m_eState, GAME_STATE::TITLE_SCREEN) << "play screen";
    EXPECT_TRUE(g.game->m_objTitleGroup->activeSelf());
    EXPECT_FALSE(g.engine.quitRequested());
  }
  {
    Game g(kEndless);
    g.StartRun();
    // These coins lead to a gift being announced once the results step has run, 1.05 s after the
    // death.
    g.game->AddCoins(60, false);
    g.game->ButtonDown();
    g.game->Die();
    g.Run(1.05);
    ASSERT_TRUE(g.game->m_isUnlocking) << "the gift is announced";
    g.BackKey();
    EXPECT_FALSE(g.engine.quitRequested());
    EXPECT_FALSE(g.game->m_objTitleGroup->activeSelf());
    // The announced unlock is still waiting after the key press, so the key has neither cancelled
    // it nor left the play screen.
    EXPECT_EQ(g.game->pendingTransition(), GameScene::Transition::ShowUnlock);
  }
}

}  // namespace
