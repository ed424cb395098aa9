/*
 * Exercises the simulated game services: sign-in, scores, achievements and their overlay screens.
 * Calls are answered through callbacks that wait for a frame of the host engine, so the tests run
 * frames before looking at a reply. Scores, progress and the fact of an earlier sign-in are kept
 * in the data directory, while sign-in state, open screens and waiting replies belong to one
 * engine's launch. Several tests therefore keep the client and change the engine, or the reverse,
 * to tell the two kinds of state apart.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DesktopNetwork.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/RunBinary.h"

namespace {

using rv::platform::AchievementState;
using rv::platform::DesktopGameServices;
using rv::platform::GameServicesConfig;

constexpr double kSignIn = DesktopGameServices::kDefaultSignInSeconds;

// Bundles the services with the sign-in answer. An empty `signedIn` means that no reply has come,
// which is different from false.
struct Client {
  DesktopGameServices services;
  std::optional<bool> signedIn;
  void SignIn(rvtest::GameScreen& s) {
    services.Initialize(GameServicesConfig::Default());
    services.Authenticate([this](bool ok) { signedIn = ok; });
    // The extra 0.05 s is about three frames of slack, so the reply has arrived by the time this
    // returns.
    s.Run(kSignIn + 0.05);
  }
};

TEST(DesktopGameServices, SignInCompletesAfterItsDelayOrIsRefused) {
  struct Case {
    const char* what;
    bool initialize;
    bool refuse;
    bool expected;
  };
  for (Case c : {Case{"signed in", true, false, true}, Case{"refused", true, true, false},
                 Case{"not initialised", false, false, false}}) {
    SCOPED_TRACE(c.what);
    Client client;
    rvtest::GameScreen s;
    client.services.SetSignInFails(c.refuse);
    if (c.initialize) client.services.Initialize(GameServicesConfig::Default());
    client.services.Authenticate([&client](bool ok) { client.signedIn = ok; });
    s.Frame();
    EXPECT_FALSE(client.services.IsAuthenticated());
    // Without Initialize the refusal need not wait for the sign-in delay, so its reply may already
    // be here after one frame.
    if (c.initialize) {
      EXPECT_FALSE(client.signedIn) << "not before the delay";
    }
    s.Run(kSignIn);
    // An empty optional does not equal false, so this also proves that the callback ran in the two
    // failing cases.
    EXPECT_EQ(client.signedIn, c.expected);
    EXPECT_EQ(client.services.IsAuthenticated(), c.expected);
    EXPECT_EQ(client.services.toastShown().has_value(), c.expected);
  }
}

// The notice is for a sign-in the player has not seen: the first one with this data
// directory, never a quiet sign-in of a later launch, never an offline one.
TEST(DesktopGameServices, OnlyTheFirstSignInHereShowsTheNotice) {
  // The offline launch needs a folder of its own, because the first one already holds a sign-in.
  rv::testing::TempDir dir, offlineDir;
  // Each call builds a new client and a new engine, leaving the data directory as the one thing
  // that carries over.
  auto launch = [](const std::filesystem::path& data) {
    Client client;
    client.services.SetDataDirectory(data);
    rvtest::GameScreen s;
    client.SignIn(s);
    EXPECT_EQ(client.signedIn, true);
    return client.services.toastShown().has_value();
  };
  EXPECT_TRUE(launch(dir.path));
  EXPECT_FALSE(launch(dir.path));
  rv::platform::DesktopNetwork::SetForcedOffline(true);
  // Signing in offline still succeeds, as the check inside the lambda requires, but it does not
  // use up the notice: the next online launch in the same folder shows it.
  EXPECT_FALSE(launch(offlineDir.path));
  rv::platform::DesktopNetwork::SetForcedOffline(false);
  EXPECT_TRUE(launch(offlineDir.path)) << "the first sign-in that reached anything";
}

TEST(DesktopGameServices, ScoresPersistAcrossLaunchesAndKeepTheBest) {
  rv::testing::TempDir dir;
  std::vector<bool> outcomes;
  auto note = [&outcomes](bool ok) { outcomes.push_back(ok); };
  {
    Client client;
    client.services.SetDataDirectory(dir.path);
    rvtest::GameScreen s;
    client.services.ReportScore(50, "lb.mode1", note);  // before sign-in: refused, not kept
    client.SignIn(s);
    client.services.ReportScore(12, "lb.mode1", note);
    client.services.ReportScore(30, "lb.mode1", note);
    client.services.ReportScore(20, "lb.mode1", note);
    s.Frame();
    // A score below the best is still accepted, so 20 after 30 gives true; the one false is the
    // report made before sign-in.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, true, true}));
  }
  // A new launch with a new client object reads the same file.
  Client client;
  client.services.SetDataDirectory(dir.path);
  rvtest::GameScreen s;
  client.SignIn(s);
  ASSERT_TRUE(client.services.store().Best("lb.mode1"));
  // If the refused 50 had been saved it would be the best here, and the count below would be 4
  // instead of 3.
  EXPECT_EQ(client.services.store().Best("lb.mode1")->score, 30);
  EXPECT_GT(client.services.store().Best("lb.mode1")->reportedUnixMs, 0);
  EXPECT_EQ(client.services.store().TopScores("lb.mode1").size(), 3u);
}

// Replies wait in the client for the host's next frame; a launch that ends first takes its
// replies with it, and the next launch's calls get their own answers, in order.
TEST(DesktopGameServices, RepliesOfALaunchThatEndedNeverReachTheNextOne) {
  rv::testing::TempDir dir;
  Client client;
  client.services.SetDataDirectory(dir.path);
  std::vector<std::string> replies;
  {
    rvtest::GameScreen s;
    client.SignIn(s);
    // No frame runs after this report, so its reply is still waiting when the engine goes.
    client.services.ReportScore(5, "lb.mode1", [&replies](bool ok) { replies.push_back(ok ? "old ok" : "old no"); });
  }
  rvtest::GameScreen s;
  // The client object is the same, but the new launch is not signed in yet, so this is answered
  // with a refusal.
  client.services.ReportScore(6, "lb.mode1", [&replies](bool ok) { replies.push_back(ok ? "1 ok" : "1 no"); });
  client.SignIn(s);
  client.services.ReportScore(7, "lb.mode1", [&replies](bool ok) { replies.push_back(ok ? "2 ok" : "2 no"); });
  s.Frames(2);
  EXPECT_EQ(replies, (std::vector<std::string>{"1 no", "2 ok"}));
}

// An engine made and gone inside another is a launch of its own: it signs in afresh, and the
// outer launch keeps its sign-in, its open leaderboard and the replies it waits for.
TEST(DesktopGameServices, AnEngineMadeInsideAnotherLeavesTheOuterLaunchSignedIn) {
  Client client;
  std::vector<std::string> replies;
  rvtest::GameScreen outer;
  client.SignIn(outer);
  ASSERT_TRUE(client.services.IsAuthenticated());
  client.services.ShowLeaderboardUI("lb.mode1");
  // The reply is left waiting on purpose: no outer frame runs until the inner engine has come and
  // gone.
  client.services.ReportScore(5, "lb.mode1", [&replies](bool ok) { replies.push_back(ok ? "outer ok" : "outer no"); });
  {
    rvtest::GameScreen inner;
    EXPECT_FALSE(client.services.IsAuthenticated());
    EXPECT_EQ(client.services.screenShown(), DesktopGameServices::Screen::None);
    client.services.ReportScore(6, "lb.mode1", [&replies](bool ok) { replies.push_back(ok ? "inner ok" : "inner no"); });
    inner.Frames(2);
  }
  EXPECT_TRUE(client.services.IsAuthenticated());
  EXPECT_EQ(client.services.screenShown(), DesktopGameServices::Screen::Leaderboard);
  EXPECT_EQ(client.services.screenLeaderboard(), "lb.mode1");
  outer.Frames(2);
  // The inner reply comes first although its report was made second, because the inner engine's
  // frames ran first. It is a refusal, since the outer sign-in does not count there.
  EXPECT_EQ(replies, (std::vector<std::string>{"inner no", "outer ok"}));
  EXPECT_EQ(outer.HitAtCentre(), "GameServicesScreen");
}

TEST(DesktopGameServices, TheLeaderboardScreenListsTheScoresBlocksTheGameAndCloses) {
  Client client;
  client.services.DefineLeaderboard("lb.mode2", "Shoot-out");
  rvtest::GameScreen s;
  client.services.ShowLeaderboardUI("lb.mode2");
  EXPECT_EQ(client.services.screenShown(), DesktopGameServices::Screen::None) << "not signed in";
  client.SignIn(s);
  for (int score : {8, 15, 3}) client.services.ReportScore(score, "lb.mode2", nullptr);
  // On a shared list 99 would take first place, so its absence below shows that boards are kept
  // apart.
  client.services.ReportScore(99, "lb.other", nullptr);

  client.services.ShowLeaderboardUI("lb.mode2");
  ASSERT_EQ(client.services.screenShown(), DesktopGameServices::Screen::Leaderboard);
  EXPECT_EQ(client.services.screenLeaderboard(), "lb.mode2");
  const rv::platform::GameServicesScreen* screen = client.services.screen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title(), "Shoot-out");
  // The comparison stops after the score; the rest of the row is left unchecked. The reports 8,
  // 15, 3 come out as 15, 8, 3.
  EXPECT_EQ(screen->RowText(0).substr(0, 9), "#1 | 15 |");
  EXPECT_EQ(screen->RowText(1).substr(0, 8), "#2 | 8 |");
  EXPECT_EQ(screen->RowText(2).substr(0, 8), "#3 | 3 |");
  EXPECT_EQ(screen->RowText(3), "");

  s.Frame();
  EXPECT_EQ(s.HitAtCentre(), "GameServicesScreen");
  s.TapAt({360, 640});
  // A second press near the lower left corner shows that the overlay covers the edges as well as
  // the centre.
  s.TapAt({40, 1250});
  EXPECT_EQ(s.playPresses, 0);
  ASSERT_TRUE(s.Tap("btn_leaderboard_close"));
  EXPECT_EQ(client.services.screenShown(), DesktopGameServices::Screen::None);
  EXPECT_EQ(s.HitAtCentre(), "TouchInputManager");
  s.TapAt({360, 640});
  EXPECT_EQ(s.playPresses, 1);
  EXPECT_EQ(rvtest::GameScreen::CountCalls("gameservices.screen.closed screen=leaderboard"), 1);
}

TEST(DesktopGameServices, AchievementsUnlockOnceAndProgressNeverGoesDown) {
  rv::testing::TempDir dir;
  Client client;
  client.services.SetDataDirectory(dir.path);
  client.services.DefineAchievement("ach.collector", "Collector");
  client.services.DefineAchievement("ach.marathon", "Marathon", 4);
  rvtest::GameScreen s;
  client.SignIn(s);

  std::vector<AchievementState> loaded;
  // The reply arrives on a frame, so the helper runs one; `loaded` then holds a fresh copy of the
  // list.
  auto load = [&] {
    client.services.LoadAchievements([&loaded](const std::vector<AchievementState>& a) { loaded = a; });
    s.Frame();
  };
  load();
  ASSERT_EQ(loaded.size(), 2u) << "the configured ones are listed before any progress";
  EXPECT_FALSE(loaded[0].unlocked);

  client.services.ReportProgress("ach.collector", 100.0, nullptr);
  // A lower report after 100 must change nothing: percent stays at 100 and the unlock holds.
  client.services.ReportProgress("ach.collector", 10.0, nullptr);
  // An id that was never defined is accepted and listed after the defined ones, under its id in
  // place of a name.
  client.services.ReportProgress("ach.unlisted", 50.0, nullptr);
  for (int i = 0; i < 3; ++i) client.services.IncrementAchievement("ach.marathon", 1, nullptr);
  load();
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_TRUE(loaded[0].unlocked);
  EXPECT_DOUBLE_EQ(loaded[0].percent, 100.0);
  const int64_t unlockedAt = loaded[0].unlockedUnixMs;
  EXPECT_GT(unlockedAt, 0);
  EXPECT_EQ(loaded[1].steps, 3);
  EXPECT_FALSE(loaded[1].unlocked);
  EXPECT_EQ(loaded[2].id, "ach.unlisted");
  EXPECT_DOUBLE_EQ(loaded[2].percent, 50.0);

  // Three steps plus five would be 8, but the total is 4, so the count stops there and the
  // achievement unlocks.
  client.services.IncrementAchievement("ach.marathon", 5, nullptr);
  client.services.ReportProgress("ach.collector", 100.0, nullptr);
  load();
  EXPECT_TRUE(loaded[1].unlocked);
  EXPECT_EQ(loaded[1].steps, 4) << "steps stop at the total";
  EXPECT_EQ(loaded[0].unlockedUnixMs, unlockedAt) << "an unlock happens once";
  // Two reports of 100 percent leave one unlock entry, and the time of the first unlock is kept.
  EXPECT_EQ(rvtest::GameScreen::CountCalls("gameservices.achievement.unlocked achievement=ach.collector"), 1);

  client.services.ShowAchievementsUI();
  ASSERT_EQ(client.services.screenShown(), DesktopGameServices::Screen::Achievements);
  EXPECT_EQ(client.services.screen()->RowText(0), "[x] | Collector | UNLOCKED");
  EXPECT_EQ(client.services.screen()->RowText(2), "[ ] | ach.unlisted | 50%");
  s.Frame();
  ASSERT_TRUE(s.Tap("btn_achievements_close"));
  EXPECT_EQ(client.services.screenShown(), DesktopGameServices::Screen::None);
}

TEST(DesktopGameServices, SignedOutProgressIsRefusedAndNotKept) {
  Client client;
  rvtest::GameScreen s;
  // Initialize without Authenticate leaves the client signed out, so both calls are answered with
  // false and the store gets no entry.
  client.services.Initialize(GameServicesConfig::Default());
  std::vector<bool> outcomes;
  client.services.ReportProgress("ach.a", 100.0, [&outcomes](bool ok) { outcomes.push_back(ok); });
  client.services.IncrementAchievement("ach.a", 1, [&outcomes](bool ok) { outcomes.push_back(ok); });
  s.Frame();
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
  EXPECT_FALSE(client.services.store().Achievement("ach.a"));
}

}  // namespace
