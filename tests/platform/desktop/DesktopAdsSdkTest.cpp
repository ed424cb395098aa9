/*
 * Drives the simulated ads SDK through interstitial and banner lifecycles on a headless game
 * screen. An ad is created, asked to load, and becomes ready after engine frames have passed;
 * notices to the game also arrive on frames, so the tests advance the screen between a call and
 * its check. State is read from the SDK, from hit tests on the overlay and from the shared record
 * of outside calls. The last tests check that what is on screen belongs to one engine's run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/DesktopAdsSdk.h"
#include "platform/desktop/DesktopNetwork.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using rv::platform::AdPosition;
using rv::platform::AdRequest;
using rv::platform::AdSize;
using rv::platform::DesktopAdsSdk;
using rv::platform::InterstitialAd;

constexpr int kFramesPerSecond = 60;

// The SDK outlives the screen (its ads must not outlive it).
struct AdsTest : ::testing::Test {
  DesktopAdsSdk sdk;
  // Members are destroyed in reverse order, so declaring the screen after the SDK makes it go
  // first. The optional puts off building the engine until SetUp.
  std::optional<rvtest::GameScreen> screen;
  void SetUp() override { screen.emplace(); }
  rvtest::GameScreen& s() { return *screen; }
};

// Counts the notices an ad sends. The callbacks capture this object's address, so it must stay
// where it is, and alive, for as long as the ad can still send one.
struct Notices {
  int loaded = 0, failed = 0, opened = 0, closed = 0;
  std::string error;
  void Watch(InterstitialAd& ad) {
    ad.onAdLoaded = [this] { ++loaded; };
    ad.onAdFailedToLoad = [this](const std::string& e) {
      ++failed;
      error = e;
    };
    ad.onAdOpened = [this] { ++opened; };
    ad.onAdClosed = [this] { ++closed; };
  }
};

TEST_F(AdsTest, InterstitialCycleRequestLoadShowClose) {
  sdk.SetInterstitialLoadSeconds(2.0);
  sdk.SetAutoCloseSeconds(0);
  std::unique_ptr<InterstitialAd> ad = sdk.CreateInterstitial("unit-i");
  Notices n;
  n.Watch(*ad);
  ad->LoadAd(AdRequest{{AdRequest::kTestDeviceEmulator}});

  // Two seconds are 120 frames: after 118 the ad must still be loading, and the next two complete
  // it.
  s().Frames(2 * kFramesPerSecond - 2);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(n.loaded, 0);
  s().Frames(2);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(n.loaded, 1);

  ad->Show();
  EXPECT_TRUE(sdk.interstitialShowing());
  EXPECT_FALSE(ad->IsLoaded()) << "an ad is shown once";
  EXPECT_EQ(n.opened, 0) << "notifications come from a later frame";
  s().Frame();
  EXPECT_EQ(n.opened, 1);

  // The overlay takes every press until it is closed.
  EXPECT_EQ(s().HitAtCentre(), "AdInterstitial");
  s().TapAt({360, 640});
  EXPECT_EQ(s().playPresses, 0);
  EXPECT_TRUE(sdk.interstitialShowing()) << "no auto close: only the button closes it";

  // The close button comes after a short countdown, and then the ad waits for it.
  EXPECT_FALSE(s().Tap("btn_ad_close"));
  EXPECT_EQ(s().TextOf("AdCountdown"), "You can close the ad in 3 s");
  s().Run(DesktopAdsSdk::kDefaultCloseDelaySeconds);
  // Thirty more seconds with auto close at 0 show that no timer ends the ad.
  s().Run(30.0);
  EXPECT_TRUE(sdk.interstitialShowing());
  EXPECT_EQ(s().TextOf("AdCountdown"), "Close the ad to go back to the game");
  ASSERT_TRUE(s().Tap("btn_ad_close"));
  EXPECT_FALSE(sdk.interstitialShowing());
  // The overlay goes with the tap itself, but the closed notice needs one more frame, like the
  // opened one.
  s().Frame();
  EXPECT_EQ(n.closed, 1);
  EXPECT_EQ(s().HitAtCentre(), "TouchInputManager");
  s().TapAt({360, 640});
  EXPECT_EQ(s().playPresses, 1);

  // IsLoaded is recorded too, so the three is_loaded entries come from this test's own checks;
  // adding another IsLoaded call above changes this list.
  EXPECT_EQ(rvtest::GameScreen::Calls(),
            (std::vector<std::string>{"ads.interstitial.create unit=unit-i",
                                      "ads.interstitial.load unit=unit-i test=1",
                                      "ads.interstitial.is_loaded unit=unit-i result=0",
                                      "ads.interstitial.loaded unit=unit-i",
                                      "ads.interstitial.is_loaded unit=unit-i result=1",
                                      "ads.interstitial.show unit=unit-i",
                                      "ads.interstitial.is_loaded unit=unit-i result=0",
                                      "ads.interstitial.closed unit=unit-i by=button"}));
}

TEST_F(AdsTest, FailedLoadReportsAndNeverShows) {
  struct Case {
    bool setToFail;
    bool offline;
    const char* error;
  };
  // The two causes of failure are tried separately, since they must give the game different error
  // texts.
  for (Case c : {Case{true, false, "no fill"}, Case{false, true, "no network"}}) {
    SCOPED_TRACE(c.error);
    sdk.SetInterstitialLoadFails(c.setToFail);
    rv::platform::DesktopNetwork::SetForcedOffline(c.offline);
    auto ad = sdk.CreateInterstitial("unit-i");
    Notices n;
    n.Watch(*ad);
    ad->LoadAd(AdRequest{});
    // The network is back before a single frame has run, yet the load still fails with "no
    // network": what counts is the state when LoadAd was called. Clearing the flag here also keeps
    // it from leaking into other tests.
    rv::platform::DesktopNetwork::SetForcedOffline(false);
    s().Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds + 0.1);
    EXPECT_EQ(n.failed, 1);
    EXPECT_EQ(n.error, c.error);
    EXPECT_EQ(n.loaded, 0);
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    EXPECT_FALSE(sdk.interstitialShowing());
  }
  // One refused Show from each of the two cases.
  EXPECT_EQ(rvtest::GameScreen::CountCalls("ads.interstitial.show unit=unit-i result=not_loaded"), 2);
}

TEST_F(AdsTest, CountdownClosesTheInterstitialOnRealTime) {
  sdk.SetInterstitialLoadSeconds(0.5);
  sdk.SetAutoCloseSeconds(3.0);
  auto ad = sdk.CreateInterstitial("unit-i");
  ad->LoadAd(AdRequest{});
  // A paused game still loads and counts down.
  s().engine.time().timeScale = 0;
  // The load takes 30 frames and this runs 36, with a time scale of 0; a load counted in scaled
  // game time would never finish.
  s().Run(0.6);
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  s().Frame();
  ASSERT_TRUE(sdk.interstitialShowing());
  // Together with the frame after Show this makes 175 frames, just short of the 180 in three
  // seconds; the next 12 frames cross the limit.
  s().Run(2.9);
  EXPECT_TRUE(sdk.interstitialShowing());
  s().Run(0.2);
  EXPECT_FALSE(sdk.interstitialShowing());
  EXPECT_EQ(rvtest::GameScreen::CountCalls("ads.interstitial.closed unit=unit-i by=timer"), 1);
}

TEST_F(AdsTest, ADroppedAdStaysOnScreenSilentlyUntilClosed) {
  sdk.SetAutoCloseSeconds(0);
  auto ad = sdk.CreateInterstitial("first");
  Notices n;
  n.Watch(*ad);
  ad->LoadAd(AdRequest{});
  s().Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds + 0.1);
  ad->Show();
  // The overlay belongs to the SDK, so destroying the ad object does not take it down. It does end
  // the notices: the opened one was still waiting for a frame, so it is never delivered.
  ad.reset();  // the game replaces it with its next request at once
  auto next = sdk.CreateInterstitial("second");
  next->LoadAd(AdRequest{});
  s().Frames(3);
  EXPECT_TRUE(sdk.interstitialShowing());
  EXPECT_EQ(n.opened, 0);
  sdk.CloseInterstitial();
  s().Frames(3);
  EXPECT_FALSE(sdk.interstitialShowing());
  EXPECT_EQ(n.closed, 0);
  // The next one loads meanwhile and shows as usual.
  s().Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds);
  EXPECT_TRUE(next->IsLoaded());
  next->Show();
  EXPECT_TRUE(sdk.interstitialShowing());
  // The count covers both ads, including the one whose object was dropped while showing.
  EXPECT_EQ(sdk.interstitialsShown(), 2);
}

TEST_F(AdsTest, SecondShowWhileOneIsOnScreenKeepsItLoaded) {
  sdk.SetAutoCloseSeconds(0);
  auto a = sdk.CreateInterstitial("a");
  auto b = sdk.CreateInterstitial("b");
  a->LoadAd(AdRequest{});
  b->LoadAd(AdRequest{});
  s().Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds + 0.1);
  a->Show();
  // With `a` on screen this call has no effect: `b` is not used up and can be shown later, and the
  // count stays at 1.
  b->Show();
  EXPECT_TRUE(b->IsLoaded());
  EXPECT_EQ(sdk.interstitialsShown(), 1);
}

TEST_F(AdsTest, BannerAppearsAtItsEdgeAfterLoadingAndGoesWithItsView) {
  struct Case {
    AdPosition position;
    bool atBottom;
  };
  for (Case c : {Case{AdPosition::Bottom, true}, Case{AdPosition::Top, false}}) {
    SCOPED_TRACE(c.atBottom ? "bottom" : "top");
    auto banner = sdk.CreateBanner("unit-b", AdSize::Banner(), c.position);
    banner->LoadAd(AdRequest{});
    // LoadAd alone shows nothing; the banner comes up by itself once loaded, without a Show call.
    EXPECT_FALSE(sdk.bannerShown());
    s().Run(DesktopAdsSdk::kDefaultBannerLoadSeconds + 0.1);
    ASSERT_TRUE(sdk.bannerShown());
    EXPECT_EQ(sdk.bannerPosition(), c.position);
    std::optional<rv::Rect> r = s().RectOf("AdBanner");
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->w, 640);
    EXPECT_FLOAT_EQ(r->h, 100);
    // Screen y grows downwards from 0 to 1280, so a bottom banner is checked by its lower edge (y
    // + h) and a top banner by y.
    EXPECT_FLOAT_EQ(c.atBottom ? r->y + r->h : r->y, c.atBottom ? 1280.f : 0.f);
    // A banner blocks presses on itself only.
    EXPECT_EQ(s().HitAt(r->Center()), "AdBanner");
    EXPECT_EQ(s().HitAtCentre(), "TouchInputManager");
    // Destroying the view removes the banner at once, with no frame in between. It also clears the
    // screen for the next case.
    banner.reset();
    EXPECT_FALSE(sdk.bannerShown());
  }
}

TEST_F(AdsTest, FailedBannerShowsNothingAndTheLatestLoadedBannerIsShown) {
  sdk.SetBannerLoadFails(true);
  auto failed = sdk.CreateBanner("a", AdSize::Banner(), AdPosition::Bottom);
  failed->LoadAd(AdRequest{});
  s().Run(DesktopAdsSdk::kDefaultBannerLoadSeconds + 0.1);
  EXPECT_FALSE(sdk.bannerShown());
  EXPECT_EQ(rvtest::GameScreen::CountCalls("ads.banner.failed unit=a"), 1);

  sdk.SetBannerLoadFails(false);
  auto first = sdk.CreateBanner("b", AdSize::Banner(), AdPosition::Bottom);
  first->LoadAd(AdRequest{});
  // The head start separates the two loads. At the first check "b" has had 1.1 s and "c" 0.6 s, so
  // just "b" is ready; half a second later "c" has had 1.1 s and takes over. The steps depend on
  // the default load time lying between those two values.
  s().Run(0.5);
  auto second = sdk.CreateBanner("c", AdSize::Banner(), AdPosition::Bottom);
  second->LoadAd(AdRequest{});
  s().Run(0.6);
  EXPECT_EQ(sdk.bannerUnit(), "b");
  s().Run(0.5);
  EXPECT_EQ(sdk.bannerUnit(), "c");
  // Destroying the shown banner uncovers the earlier one, which stayed loaded behind it.
  second->Destroy();
  EXPECT_EQ(sdk.bannerUnit(), "b");
}

TEST(AdsRuns, ANewEngineStartsWithNothingOnScreen) {
  DesktopAdsSdk sdk;
  sdk.SetAutoCloseSeconds(0);
  {
    rvtest::GameScreen first;
    auto ad = sdk.CreateInterstitial("x");
    ad->LoadAd(AdRequest{});
    first.Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds + 0.1);
    ad->Show();
    auto banner = sdk.CreateBanner("b", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    first.Run(DesktopAdsSdk::kDefaultBannerLoadSeconds + 0.1);
    ASSERT_TRUE(sdk.interstitialShowing());
    ASSERT_TRUE(sdk.bannerShown());
  }
  // Dropping an interstitial's object leaves it on screen, as an earlier test shows, so it is the
  // end of the first engine that cleared it.
  rvtest::GameScreen second;
  EXPECT_FALSE(sdk.interstitialShowing());
  EXPECT_FALSE(sdk.bannerShown());
  auto ad = sdk.CreateInterstitial("y");
  ad->LoadAd(AdRequest{});
  second.Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds + 0.1);
  ad->Show();
  EXPECT_TRUE(sdk.interstitialShowing());
  // The count starts again with each engine: the ad shown in the first run is not included.
  EXPECT_EQ(sdk.interstitialsShown(), 1);
  EXPECT_EQ(second.HitAtCentre(), "AdInterstitial");
}

// An engine made and gone inside another (a tool's lab inside a run) has ads of its own: the
// outer run's banner stays on screen, its loaded ad stays loaded, and a view made in one run
// does nothing in the other.
TEST(AdsRuns, AnEngineMadeInsideAnotherLeavesTheOuterRunsAdsAsTheyWere) {
  DesktopAdsSdk sdk;
  sdk.SetAutoCloseSeconds(0);
  rvtest::GameScreen outer;
  auto banner = sdk.CreateBanner("b", AdSize::Banner(), AdPosition::Top);
  banner->LoadAd(AdRequest{});
  auto ad = sdk.CreateInterstitial("x");
  ad->LoadAd(AdRequest{});
  outer.Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds + 0.1);
  ASSERT_TRUE(sdk.bannerShown());
  ASSERT_TRUE(ad->IsLoaded());
  {
    // From here until the closing brace the SDK answers for the inner engine, which starts with no
    // banner.
    rvtest::GameScreen inner;
    EXPECT_FALSE(sdk.bannerShown());
    auto innerAd = sdk.CreateInterstitial("y");
    innerAd->LoadAd(AdRequest{});
    inner.Run(DesktopAdsSdk::kDefaultInterstitialLoadSeconds + 0.1);
    innerAd->Show();
    // This ad is loaded, but in the outer run, so the call neither shows it here nor uses it up;
    // it is still ready after the inner engine is gone.
    ad->Show();
    EXPECT_TRUE(sdk.interstitialShowing());
    EXPECT_EQ(sdk.interstitialsShown(), 1) << "the outer run's ad shows nothing in the inner run";
  }
  EXPECT_TRUE(sdk.bannerShown());
  EXPECT_EQ(sdk.bannerUnit(), "b");
  EXPECT_EQ(sdk.bannerPosition(), AdPosition::Top);
  EXPECT_FALSE(sdk.interstitialShowing());
  // The inner run's one shown ad does not carry over, and the outer run has shown none yet.
  EXPECT_EQ(sdk.interstitialsShown(), 0);
  EXPECT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_TRUE(sdk.interstitialShowing());
  EXPECT_EQ(outer.HitAtCentre(), "AdInterstitial");
}

}  // namespace
