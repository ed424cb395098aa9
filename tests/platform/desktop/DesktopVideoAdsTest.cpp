/*
 * Runs desktop video ads on simulated time and checks when a placement is ready, which result a
 * show gives and how a playing video takes input. The load and video lengths are set before the
 * GameScreen is made; Run and Frames then move time on. Results come back through a callback that
 * appends to a vector, so a test sees their order as well as any extra one. The state belongs to
 * the current engine run, which is why one DesktopVideoAds can answer differently while an inner
 * GameScreen is alive.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopVideoAds.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using rv::platform::DesktopVideoAds;
using rv::platform::ShowResult;

constexpr const char* kPlacement = "rewardedVideo";

struct VideoTest : ::testing::Test {
  DesktopVideoAds ads;
  // Optional so that SetUp can build it after the delays are set. It is declared after ads and
  // therefore destroyed before it.
  std::optional<rvtest::GameScreen> screen;
  std::vector<ShowResult> results;

  void SetUp() override {
    ads.SetReadySeconds(1.0);
    ads.SetVideoSeconds(3.0);
    screen.emplace();
  }
  rvtest::GameScreen& s() { return *screen; }
  void Show(const char* placement = kPlacement) {
    ads.Show(placement, [this](ShowResult r) { results.push_back(r); });
  }
};

TEST_F(VideoTest, EachPlacementIsReadyAfterItsDelayAndAgainAfterEachVideo) {
  EXPECT_FALSE(ads.IsReady(kPlacement));
  s().Run(1.0);
  EXPECT_TRUE(ads.IsReady(kPlacement));
  EXPECT_TRUE(ads.IsReady("otherPlacement"));
  // No fill must win over a load that has already completed: the placement was ready one line
  // earlier.
  ads.SetNoFill("otherPlacement", true);
  EXPECT_FALSE(ads.IsReady("otherPlacement"));

  Show();
  EXPECT_FALSE(ads.IsReady(kPlacement)) << "not while a video is on screen";
  // Ending the video starts the 1.0 second load again. After 0.9 seconds it is still running; 0.2
  // more makes 1.1, just past it.
  ads.Skip();
  s().Run(0.9);
  EXPECT_FALSE(ads.IsReady(kPlacement)) << "the next video is still loading";
  s().Run(0.2);
  EXPECT_TRUE(ads.IsReady(kPlacement));
}

// An engine made and gone inside another has its own readiness and its own video; the outer
// run's video plays on where it was and reaches its caller.
TEST_F(VideoTest, AnEngineMadeInsideAnotherLeavesTheOuterRunsVideoPlaying) {
  s().Run(1.0);
  Show();
  s().Run(1.0);
  ASSERT_TRUE(ads.showing());
  {
    // The same ads object is asked throughout; making a second engine is what switches it to a
    // fresh state.
    rvtest::GameScreen inner;
    EXPECT_FALSE(ads.showing());
    EXPECT_FALSE(ads.IsReady(kPlacement)) << "a new run waits for its first video";
    inner.Run(1.0);
    EXPECT_TRUE(ads.IsReady(kPlacement));
  }
  EXPECT_TRUE(ads.showing());
  EXPECT_EQ(ads.showingPlacement(), kPlacement);
  // One second of the 3.0 second video played before the inner run, so 2.05 more reaches 3.05. Had
  // the video restarted, it would still be showing here.
  s().Run(2.05);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
}

TEST(VideoOutcomes, ReachTheCallerOnceFromALaterFrame) {
  struct Case {
    const char* name;
    // When false, Show is called at time zero, before the 1.0 second load is over.
    bool waitUntilReady;
    void (*setUp)(DesktopVideoAds&);
    void (*act)(rvtest::GameScreen&);  // after Show
    ShowResult expected;
    const char* record;
  };
  const Case cases[] = {
      {"played to the end", true, [](DesktopVideoAds&) {}, [](rvtest::GameScreen& s) { s.Run(3.05); },
       ShowResult::Finished, "video.result placement=rewardedVideo outcome=finished"},
      {"skip button", true, [](DesktopVideoAds&) {},
       [](rvtest::GameScreen& s) {
         s.Run(1.0);
         // A failed ASSERT here leaves only this lambda; the test body carries on with its own
         // checks.
         ASSERT_TRUE(s.Tap("btn_video_skip"));
       },
       ShowResult::Skipped, "video.result placement=rewardedVideo outcome=skipped"},
      {"not ready yet", false, [](DesktopVideoAds&) {}, [](rvtest::GameScreen&) {}, ShowResult::Failed,
       "video.show placement=rewardedVideo result=not_ready"},
      {"no fill", true, [](DesktopVideoAds& a) { a.SetNoFill(kPlacement, true); }, [](rvtest::GameScreen&) {},
       ShowResult::Failed, "video.show placement=rewardedVideo result=no_fill"},
      {"offline", true, [](DesktopVideoAds&) { rv::platform::DesktopNetwork::SetForcedOffline(true); },
       [](rvtest::GameScreen&) {}, ShowResult::Failed, "video.show placement=rewardedVideo result=offline"},
      {"playback error", true, [](DesktopVideoAds& a) { a.SetPlaybackFails(true); }, [](rvtest::GameScreen&) {},
       ShowResult::Failed, "video.show placement=rewardedVideo result=playback_error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopVideoAds ads;
    ads.SetReadySeconds(1.0);
    ads.SetVideoSeconds(3.0);
    rvtest::GameScreen s;
    c.setUp(ads);
    if (c.waitUntilReady) s.Run(1.1);
    std::vector<ShowResult> results;
    ads.Show(kPlacement, [&results](ShowResult r) { results.push_back(r); });
    // Even a refusal known at once is held back to a later frame, so a caller's callback never
    // runs while its own Show call is still active.
    EXPECT_TRUE(results.empty()) << "never inside the call";
    c.act(s);
    s.Frames(2);
    EXPECT_EQ(results, std::vector<ShowResult>{c.expected});
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(rvtest::GameScreen::CountCalls(c.record), 1);
    // The offline switch is static and outlives this case's ads and screen, so it is cleared
    // before the next case starts.
    rv::platform::DesktopNetwork::SetForcedOffline(false);
    // Four more seconds cover another load and a whole video (1.0 + 3.0), time enough for a stray
    // second result to show up.
    s.Run(4.0);
    EXPECT_EQ(results.size(), 1u);
  }
}

TEST_F(VideoTest, AVideoOnScreenTakesEveryPressAndRefusesASecondShow) {
  s().Run(1.1);
  Show();
  s().Frame();
  ASSERT_TRUE(ads.showing());
  EXPECT_EQ(ads.showingPlacement(), kPlacement);
  EXPECT_EQ(s().HitAtCentre(), "VideoAd");
  // The press lands away from the centre, and the game's play counter must still not move: the
  // video covers more than the point tested above.
  s().TapAt({100, 300});
  EXPECT_EQ(s().playPresses, 0);

  // The refused show gets its own Failed result on the next frame, while the first callback stays
  // pending.
  Show();
  s().Frame();
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
  EXPECT_TRUE(ads.showing()) << "the first video plays on";
  s().Run(3.0);
  // The order matters: the second show was answered first, and the first one only when its 3.0
  // seconds were up.
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
  EXPECT_EQ(s().HitAtCentre(), "TouchInputManager");
}

}  // namespace
