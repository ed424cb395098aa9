/*
 * Checks that the platform centre manager passes sign-in, scores, achievements and screens on to
 * the game services client, and that outcomes show up as log lines. The client is installed before
 * the screen exists and removed after it. Sign-in takes simulated time and score results arrive
 * with a frame, so tests run the screen between a call and its outcome, then read the client, its
 * store, the recorded platform calls or the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/DesktopGameServices.h"
#include "platform/interfaces/ServiceSlot.h"
#include "services/ZPlatformCenterMgr.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using rv::platform::DesktopGameServices;

// The margin puts the tests past the moment of sign-in instead of exactly on it.
constexpr double kSignIn = DesktopGameServices::kDefaultSignInSeconds + 0.05;

// The client outlives the scene.
struct CenterTest : ::testing::Test {
  DesktopGameServices client;
  std::optional<rvtest::GameScreen> screen;
  ZPlatformCenterMgr* center = nullptr;

  void SetUp() override {
    rv::platform::GameServicesClient::Install(&client);
    screen.emplace();
    center = ZPlatformCenterMgr::Instance();
  }
  void TearDown() override {
    screen.reset();
    rv::platform::GameServicesClient::Install(nullptr);
  }
  rvtest::GameScreen& s() { return *screen; }
};

TEST_F(CenterTest, LoginSetsTheClientUpAndSignsIn) {
  center->Login();
  EXPECT_TRUE(client.initialized());
  EXPECT_TRUE(client.debugLogEnabled());
  EXPECT_TRUE(client.active());
  // The whole list is compared, so an extra call or a changed order fails too: the client is set
  // up and activated before it authenticates.
  EXPECT_EQ(rvtest::GameScreen::Calls(),
            (std::vector<std::string>{"gameservices.initialize app=rimvale.desktop popups=1",
                                      "gameservices.debug_log on=1", "gameservices.activate",
                                      "gameservices.authenticate"}));
  EXPECT_FALSE(center->CheckIfLoggedIn());
  s().Run(kSignIn);
  EXPECT_TRUE(center->CheckIfLoggedIn());
}

TEST(CenterSignIn, OutcomesOnlyReachTheLog) {
  struct Case {
    const char* what;
    bool refuse;
    bool defineAchievement;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"refused", true, false, {"Failed to authenticate"}},
      {"account without achievements", false, false,
       {"Authenticated, checking achievements", "Error: no achievements found"}},
      {"account with one achievement", false, true, {"Authenticated, checking achievements", "Got 1 achievements"}},
  };
  // Holds the lines of all cases, not just the current one. A line that belongs to another outcome
  // therefore ends up in seen and fails the comparison.
  const std::vector<std::string> watched = {"Failed to authenticate", "Authenticated, checking achievements",
                                            "Error: no achievements found", "Got 1 achievements"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesktopGameServices client;
    const rv::platform::ScopedInstall<rv::platform::GameServicesClient> installed(client);
    client.SetSignInFails(c.refuse);
    if (c.defineAchievement) client.DefineAchievement("ach.collector", "Collector");
    {
      // The screen lives in its own block so that it is gone before the client is removed from its
      // slot, and each case starts with a fresh log reader and client.
      rvtest::GameScreen s;
      ZPlatformCenterMgr::Instance()->Login();
      s.Run(kSignIn + 0.1);
      std::vector<std::string> seen;
      for (const std::string& l : s.Log())
        if (std::find(watched.begin(), watched.end(), l) != watched.end()) seen.push_back(l);
      EXPECT_EQ(seen, c.lines);
    }
  }
}

// The score of 5 is sent before sign-in: it still reaches the client, which rejects it, so two
// reports are recorded but 12345 is the one stored. Each post is followed by a frame, because the
// completion line comes after the manager's own "Score :" line.
TEST_F(CenterTest, PostScoreSubmitsSignedInOrNotAndLogsTheCompletionAfterItsOwnLine) {
  center->PostScore(5, "lb.mode0");
  s().Frame();
  center->Login();
  s().Run(kSignIn);
  center->PostScore(12345, "lb.mode0");
  s().Frame();
  std::vector<std::string> lines;
  for (const std::string& l : s().Log())
    if (l.rfind("Score : ", 0) == 0 || l.rfind("score submission", 0) == 0) lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{"Score : 5, Name : lb.mode0", "score submission failed",
                                             "Score : 12345, Name : lb.mode0", "score submission successful"}));
  EXPECT_EQ(rvtest::GameScreen::CountCalls("gameservices.report_score leaderboard=lb.mode0"), 2);
  ASSERT_TRUE(client.store().Best("lb.mode0"));
  EXPECT_EQ(client.store().Best("lb.mode0")->score, 12345);
}

TEST_F(CenterTest, UnlockAndScreensGoThroughTheClient) {
  center->Login();
  s().Run(kSignIn);
  center->PostUnlockAchievement("ach.collector");
  center->PostIncrementAchievement("ach.collector", 3);
  // Incrementing is accepted by the manager but sends nothing to the client, so the stored
  // achievement comes from the unlock call alone.
  EXPECT_EQ(rvtest::GameScreen::CountCalls("gameservices.increment"), 0);
  ASSERT_TRUE(client.store().Achievement("ach.collector"));
  EXPECT_NE(client.store().Achievement("ach.collector")->unlockedUnixMs, 0);

  center->ShowLeaderboardUI("lb.mode3");
  EXPECT_EQ(client.screenShown(), DesktopGameServices::Screen::Leaderboard);
  EXPECT_EQ(client.screenLeaderboard(), "lb.mode3");
  client.CloseScreen();
  center->OpenAchievements();
  EXPECT_EQ(client.screenShown(), DesktopGameServices::Screen::Achievements);
}

}  // namespace
