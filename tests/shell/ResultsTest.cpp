/*
 * Checks what follows the end of a run: whether an interstitial is shown, which best scores are
 * stored and posted, which message appears, and what a rewarded video's answer does. The fixture
 * installs a desktop ads SDK with short load and close times, then starts a game on it. Most ad
 * tests go through DieWith, which sets the pacing counters by hand and runs the results step at
 * once instead of waiting for it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAdsSdk.h"
#include "platform/interfaces/AdsSdk.h"
#include "scene/shell/ShellData.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shelltest::Game;
using shelltest::LogMark;

// An interstitial that is loaded a moment after each request.
struct ResultsTest : ::testing::Test {
  rv::platform::DesktopAdsSdk sdk;
  // Optional, so that a test can configure the SDK before a game exists and can replace the game
  // inside a loop.
  std::optional<Game> game;

  void SetUp() override {
    rv::platform::AdsSdk::Install(&sdk);
    sdk.SetInterstitialLoadSeconds(0.05);
    sdk.SetAutoCloseSeconds(0.1);
  }
  void TearDown() override {
    // The game is destroyed while the SDK is still installed, and the SDK is uninstalled
    // afterwards.
    game.reset();
    rv::platform::AdsSdk::Install(nullptr);
  }
  Game& Start(const std::vector<shelltest::ModeSpec>& modes) {
    // Destroys an earlier game, if there is one, before building the new one, so a loop over cases
    // starts each with a new scene.
    game.emplace(modes);
    game->StartRun();
    game->Run(0.2);  // the first interstitial has loaded
    return *game;
  }
  /// Ends a run with a death and runs its results step with the pacing given (the pause
  /// after the death is skipped: it counts the pacing timer down too).
  void DieWith(int32_t ads, float adsTime) {
    Game& g = *game;
    g.game->ButtonDown();
    g.game->Die();
    // Drops the results that the death scheduled. Otherwise they would be due a second time after
    // the direct call below.
    g.game->CancelTransition();
    g.game->m_currentAds = ads;  // the death counted one run already
    g.game->m_currentAdsTime = adsTime;
    g.game->ShowResultsScreen();
  }
};

TEST_F(ResultsTest, AnInterstitialNeedsEightRunsAndItsPause) {
  struct Case {
    // An ad needs at least 8 counted runs and a timer at or below zero. Seven runs fail even with
    // the timer at -1, and 8 runs fail with 0.01 s left.
    int32_t ads;
    float time;
    bool shown;
  } cases[] = {{8, -1.f, true}, {8, 0.f, true}, {7, -1.f, false}, {8, 0.01f, false}, {20, -30.f, true}};
  for (const Case& c : cases) {
    Game& g = Start({{"Alpha"}, {"Beta"}});
    g.game->ChangeMode(false);  // mode 1: no first-run grace
    // The SDK outlives the games of this loop and keeps counting, so each case compares with the
    // count before it.
    const int before = sdk.interstitialsShown();
    LogMark mark;
    DieWith(c.ads, c.time);
    EXPECT_EQ(sdk.interstitialsShown() - before, c.shown ? 1 : 0) << c.ads << " " << c.time;
    if (c.shown) {
      // Showing an ad starts the pacing again: no runs counted and 60 s to wait.
      EXPECT_EQ(g.game->m_currentAds, 0);
      EXPECT_FLOAT_EQ(g.game->m_currentAdsTime, 60.f);
      EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS) << "the next run waits 1 s";
      g.Run(1.02);
    }
    // Without an ad the results step sets the next run up at once, so no time has to pass in those
    // cases.
    EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
    EXPECT_EQ(mark.Count("run set up"), 1);
  }
}

TEST_F(ResultsTest, NewPlayersOfTheFirstModeSeeNoInterstitialBeforeLevelFour) {
  Game& g = Start({{"Levels", GAME_TYPE::LEVEL}, {"Alpha"}});
  // The stored score of a level mode is the level to play next, and SetupLevel reads it. Level 3
  // is the last one without ads and level 4 the first with them.
  g.prefs().SetInt("Score_Levels", 3);
  g.game->SetupLevel();
  ASSERT_EQ(g.game->m_currentLevel, 3);
  const int before = sdk.interstitialsShown();
  DieWith(8, -1.f);
  EXPECT_EQ(sdk.interstitialsShown(), before);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE) << "straight to the next run";

  g.prefs().SetInt("Score_Levels", 4);
  g.game->SetupLevel();
  g.Run(0.2);
  DieWith(8, -1.f);
  EXPECT_EQ(sdk.interstitialsShown(), before + 1);
}

TEST_F(ResultsTest, NoLoadedInterstitialMeansNoWait) {
  // Has to come before Start, because the game requests its first interstitial while starting.
  sdk.SetInterstitialLoadFails(true);
  Game& g = Start({{"Alpha"}, {"Beta"}});
  g.game->ChangeMode(false);
  DieWith(9, -5.f);
  EXPECT_EQ(sdk.interstitialsShown(), 0);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  EXPECT_EQ(g.game->m_currentAds, 9) << "the pacing waits for the next loaded ad";
}

TEST_F(ResultsTest, ARunMatchingTheBestStoresAndPostsIt) {
  Game& g = Start({{"Alpha"}});
  g.prefs().SetInt("Score_Alpha", 4);
  g.game->ButtonDown();
  // Equal to the stored best and not above it: a tie is enough to post the score.
  g.game->m_currentScore = 4;
  const int posts = Game::CountCalls("gameservices.report_score");
  g.game->Die();
  g.Run(1.02);
  EXPECT_EQ(g.prefs().GetInt("Score_Alpha"), 4);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  EXPECT_GT(Game::CountCalls("gameservices.report_score"), posts);
  // The count shows that something was posted; the loop looks for one record that holds the call,
  // the board and the score together.
  bool posted = false;
  for (const auto& e : rv::platform::OutsideRecord::Get().entries())
    posted |= e.call.find("report_score") != std::string::npos && e.call.find("lb_rimvale_mode_0") != std::string::npos &&
              e.call.find("score=4") != std::string::npos;
  EXPECT_TRUE(posted);

  // A lower score posts nothing.
  g.game->ButtonDown();
  g.game->m_currentScore = 2;
  const int again = Game::CountCalls("gameservices.report_score");
  g.game->Die();
  g.Run(1.02);
  EXPECT_EQ(Game::CountCalls("gameservices.report_score"), again);
  EXPECT_EQ(g.prefs().GetInt("Score_Alpha"), 4);
}

TEST_F(ResultsTest, MissAndWinMessages) {
  Game& g = Start({{"Levels", GAME_TYPE::LEVEL}});
  const auto& misses = GameScene::MissMessages();
  ASSERT_EQ(misses.size(), 15u);
  // The text may be any of the fifteen messages, so each death checks membership and not a fixed
  // string. The colour does not vary and is the first of the list.
  for (int i = 0; i < 20; ++i) {
    g.game->SetupLevel();
    g.game->ButtonDown();
    g.game->Die();
    const std::string text = g.game->m_textMiss->text;
    EXPECT_NE(std::find(misses.begin(), misses.end(), text), misses.end()) << text;
    EXPECT_EQ(g.game->m_textMiss->color, rv::scene::MessageColors()[0]);
  }

  struct Case {
    int32_t attempts;
    // The rows sit on the edges of the ranges: 6 to 15 attempts give "NICE", 16 to 29 "COOL SHOT",
    // and 30 or more "FINALLY".
    const char* message;
  } table[] = {{0, "LEGENDARY!"}, {1, "LEGENDARY!"}, {2, "THE GOAT!"},  {3, "MVP!"},      {4, "FANTASTIC!"},
               {5, "SWOOSH"},     {6, "NICE"},       {15, "NICE"},      {16, "COOL SHOT"}, {29, "COOL SHOT"},
               {30, "FINALLY"},   {250, "FINALLY"}};
  for (const Case& c : table) EXPECT_STREQ(GameScene::WinMessage(c.attempts), c.message) << c.attempts;

  // Through a success: the message reads the attempts before they are reset.
  for (int32_t attempts : {0, 16, 30}) {
    g.game->SetupLevel();
    g.prefs().SetInt("Attempts_Levels", attempts);
    g.game->ButtonDown();
    g.game->Score(1, false);
    EXPECT_EQ(g.game->m_textMiss->text, GameScene::WinMessage(attempts));
    EXPECT_TRUE(g.game->m_textMiss->gameObject()->activeSelf());
    // If the reset came before the message was chosen, all three successes would read
    // "LEGENDARY!".
    EXPECT_EQ(g.prefs().GetInt("Attempts_Levels"), 0);
  }
}

TEST_F(ResultsTest, AFinishedRewardedVideoContinuesAndAnUnfinishedOneStartsANewRun) {
  Game& g = Start({{"Alpha"}});
  g.game->ButtonDown();
  g.game->Die();
  // With the pending results dropped, only the video's answer can move the scene on.
  g.game->CancelTransition();
  g.game->AdCallbackhanler(GameScene::VideoResult::Finished);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::START);
  EXPECT_EQ(g.game->m_textLevel->text, "Continue");
  EXPECT_FALSE(g.game->m_objectMiss->activeSelf());
  EXPECT_TRUE(g.game->m_listButtons[0]->activeSelf());

  // Puts the ended run back by hand, so the skipped video meets the same state as the finished one
  // did.
  g.game->m_eState = GAME_STATE::RESULTS;
  g.game->AdCallbackhanler(GameScene::VideoResult::Skipped);
  // The new run waits one second: still in the results at 0.9 s, idle at 1.05 s.
  g.Run(0.9);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
  g.Run(0.15);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
}

// The video ends and, before its answer arrives, the back key takes the player home: the
// title stays the title, not a continued run under it.
TEST_F(ResultsTest, AVideoFinishedAfterThePlayerWentHomeContinuesNothing) {
  Game& g = Start({{"Alpha"}});
  g.game->ButtonDown();
  g.game->Score(3, false);
  g.game->Die();
  g.game->CancelTransition();
  g.game->ShowTitleScreen();
  g.game->AdCallbackhanler(GameScene::VideoResult::Finished);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::TITLE_SCREEN);
  EXPECT_EQ(g.game->m_textLevel->text, "BEST");
  EXPECT_FALSE(g.game->continueOffer().continued);
  EXPECT_FALSE(g.game->m_listButtons[0]->activeSelf());
}

}  // namespace
