/*
 * Checks when the ads manager really asks the SDK for an ad, when it shows one and what it logs.
 * The fixture installs the desktop SDK, puts the ad units on a ZGameMgr and runs a frame so that
 * the manager has started. Loading takes simulated time, so tests move through the states
 * unrequested, loading, loaded and showing by calling Run. The thread through most of them is
 * isInterstitialRequest: while it is set, further requests are dropped, and showing an ad is what
 * makes room for the next.
 */
#include <gtest/gtest.h>

#include "foundation/ZGameMgr.h"
#include "platform/desktop/DesktopAdsSdk.h"
#include "platform/interfaces/ServiceSlot.h"
#include "services/ZAdsMgr.h"
#include "tests/platform/PlatformTestSupport.h"
#include "services/OutsideServices.h"

namespace {

using rv::platform::AdPosition;
using rv::platform::DesktopAdsSdk;

constexpr double kLoad = 1.0;  // seconds an interstitial takes to load here
// Logged by both availability checks when no ad is loaded. The tests count it exactly, so asking
// for availability once more than needed changes their result.
constexpr const char* kNoAdLine = "ZAdsMgr: no interstitial ad available";

// The SDK outlives the scene, whose manager owns the SDK's ads.
struct AdsMgrTest : ::testing::Test {
  DesktopAdsSdk sdk;
  std::optional<rvtest::GameScreen> screen;
  ZAdsMgr* ads = nullptr;

  void SetUp() override {
    rv::platform::AdsSdk::Install(&sdk);
    sdk.SetInterstitialLoadSeconds(kLoad);
    // With 0 an ad stays up until the test closes it, by its button or through the SDK.
    sdk.SetAutoCloseSeconds(0);
    screen.emplace();
    auto* mgr = s().engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>();
    mgr->m_services = &OutsideServices::Get();
    mgr->BANNER_URL_ANDROID = "banner-unit";
    mgr->INTERSTITIAL_URL_ANDROID = "interstitial-unit";
    ads = ZAdsMgr::Instance();
    s().Frame();
  }
  void TearDown() override {
    // The scene is destroyed while the SDK is still installed, so the manager can let go of its
    // ads.
    screen.reset();
    rv::platform::AdsSdk::Install(nullptr);
  }
  rvtest::GameScreen& s() { return *screen; }
  static int Requests() { return rvtest::GameScreen::CountCalls("ads.interstitial.load unit=interstitial-unit"); }
};

// The third request comes after the ad has loaded: a loaded ad that has not been shown blocks a
// new request just as a loading one does.
TEST_F(AdsMgrTest, RequestingTwiceBeforeShowingMakesOneRequest) {
  ads->RequestInterstitial();
  ads->RequestInterstitial();
  s().Run(kLoad + 0.1);
  ads->RequestInterstitial();
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(rvtest::GameScreen::CountCalls("ads.interstitial.load unit=interstitial-unit test=1"), 1)
      << "interstitial requests name the test devices";
  EXPECT_TRUE(ads->isInterstitialRequest);
  EXPECT_EQ(s().CountLog("ZAdsMgr: interstitial requested"), 1);
}

TEST_F(AdsMgrTest, ShowingRequestsTheNextAtOnceAndASecondShowWaitsForIt) {
  EXPECT_FALSE(ads->IsInterstitialAvailable()) << "nothing requested yet";
  EXPECT_EQ(s().CountLog(kNoAdLine), 1);
  ads->ShowInsterstitial();
  EXPECT_FALSE(sdk.interstitialShowing());

  ads->RequestInterstitial();
  EXPECT_FALSE(ads->IsInterstitialAvailable()) << "still loading";
  s().Run(kLoad + 0.1);
  ASSERT_TRUE(ads->IsInterstitialAvailable());

  // Showing uses up the loaded ad and requests another in the same call, taking the count from 1
  // to 2 with the flag set again.
  ads->ShowInsterstitial();
  EXPECT_TRUE(sdk.interstitialShowing());
  EXPECT_EQ(sdk.interstitialsShown(), 1);
  EXPECT_EQ(Requests(), 2) << "the next request goes out at once";
  EXPECT_TRUE(ads->isInterstitialRequest);
  EXPECT_EQ(s().CountLog("ZAdsMgr: interstitial available, shown"), 1);

  // Same results screen: the new ad is still loading.
  ads->ShowInsterstitial();
  EXPECT_EQ(sdk.interstitialsShown(), 1);
  s().Run(DesktopAdsSdk::kDefaultCloseDelaySeconds + 0.1);  // the close button has come
  ASSERT_TRUE(s().Tap("btn_ad_close"));
  // Together with the close delay above, at least kLoad has passed since the second request, so
  // that ad is ready whether or not loading went on under the shown one.
  s().Run(kLoad);
  EXPECT_TRUE(ads->IsInterstitialAvailable());
  ads->ShowInsterstitial();
  EXPECT_EQ(sdk.interstitialsShown(), 2);
  EXPECT_EQ(Requests(), 3);
}

// The failure leaves isInterstitialRequest set, and no ad can be shown to clear it. The SDK would
// succeed again from the second phase on, so a count that stays at 1 over three rounds comes from
// the manager's flag, not from the SDK.
TEST_F(AdsMgrTest, AFailedLoadIsNotRetriedForTheRestOfTheRun) {
  sdk.SetInterstitialLoadFails(true);
  ads->RequestInterstitial();
  s().Run(kLoad + 0.1);
  sdk.SetInterstitialLoadFails(false);
  for (int run = 0; run < 3; ++run) {
    EXPECT_FALSE(ads->IsInterstitialAvailable());
    ads->ShowInsterstitial();
    ads->RequestInterstitial();
    s().Run(kLoad + 0.1);
  }
  EXPECT_TRUE(ads->isInterstitialRequest);
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(sdk.interstitialsShown(), 0);
}

TEST_F(AdsMgrTest, TheBannerIsAlwaysAtTheBottomAndHidingDestroysIt) {
  // TOP_BANNER is in the list because the manager does not pass the type on: both end at the
  // bottom. Each ShowBanner loads a new banner, which gives the count of 2 below.
  for (BANNER_TYPE type : {BANNER_TYPE::TOP_BANNER, BANNER_TYPE::BOTTOM_BANNER}) {
    ads->ShowBanner(type);
    s().Run(DesktopAdsSdk::kDefaultBannerLoadSeconds + 0.1);
    ASSERT_TRUE(sdk.bannerShown());
    EXPECT_EQ(sdk.bannerPosition(), AdPosition::Bottom);
    EXPECT_EQ(sdk.bannerUnit(), "banner-unit");
  }
  EXPECT_EQ(rvtest::GameScreen::CountCalls("ads.banner.load unit=banner-unit test=0"), 2)
      << "a plain request names no test devices";
  EXPECT_EQ(s().CountLog("ZAdsMgr: banner shown"), 2);
  ads->HideBannerAd();
  EXPECT_FALSE(ads->bannerView);
  EXPECT_FALSE(sdk.bannerShown());
  ads->HideBannerAd();  // nothing left to hide
}

TEST_F(AdsMgrTest, CrossPromotionShowsAtMostOncePerRunAndRequestsNothing) {
  EXPECT_FALSE(ads->IsCrossPromotionAvailable());
  EXPECT_EQ(s().CountLog(kNoAdLine), 1);
  ads->RequestInterstitial();
  s().Run(kLoad + 0.1);
  ASSERT_TRUE(ads->IsCrossPromotionAvailable());
  ads->ShowCrossPromotion();
  EXPECT_EQ(sdk.interstitialsShown(), 1);
  EXPECT_FALSE(ads->m_isCrossPromotionAvailable);
  // Unlike ShowInsterstitial, this clears the flag without sending a request, so the count stays
  // at 1 and the next RequestInterstitial goes through.
  EXPECT_FALSE(ads->isInterstitialRequest);
  EXPECT_EQ(Requests(), 1);
  sdk.CloseInterstitial();

  ads->RequestInterstitial();
  s().Run(kLoad + 0.1);
  // The later check is compared with this count because earlier calls have already logged the
  // line.
  const int noAdLines = s().CountLog(kNoAdLine);
  EXPECT_FALSE(ads->IsCrossPromotionAvailable());
  EXPECT_EQ(s().CountLog(kNoAdLine), noAdLines) << "a used cross-promotion is not an ad shortage";
  ads->ShowCrossPromotion();
  EXPECT_EQ(sdk.interstitialsShown(), 1);
  EXPECT_TRUE(ads->IsInterstitialAvailable()) << "the regular interstitial is still there";
}

TEST_F(AdsMgrTest, RewardedVideoOperationsOfferNothingInEveryState) {
  // Run in four states: nothing requested, loading, loaded and showing. No state may let a video
  // call reach the platform.
  auto check = [this] {
    EXPECT_FALSE(ads->HasRewardedVideoAd());
    ads->RequestRewardedVideoAd();
    ads->ShowRewardedVideoAds();
    ads->ShowVideoAd();
    EXPECT_FALSE(ads->HasRewardedVideoAd());
  };
  check();
  ads->RequestInterstitial();
  check();
  s().Run(kLoad + 0.1);
  check();
  ads->ShowInsterstitial();
  check();
  EXPECT_EQ(rvtest::GameScreen::CountCalls("video."), 0);

  int raised = 0;
  const int32_t a = ZAdsMgr::AddDidCompleteRewardedVideo([&raised] { ++raised; });
  const int32_t b = ZAdsMgr::AddDidCompleteRewardedVideo([&raised] { ++raised; });
  // Removal goes by the returned number, so two handlers with the same body need different ones;
  // removing a leaves b registered.
  EXPECT_NE(a, b);
  EXPECT_EQ(ZAdsMgr::didCompleteRewardedVideoCount(), 2u);
  ZAdsMgr::RemoveDidCompleteRewardedVideo(a);
  EXPECT_EQ(ZAdsMgr::didCompleteRewardedVideoCount(), 1u);
  s().Run(1.0);
  EXPECT_EQ(raised, 0);
}

TEST(AdsMgrStart, ARequestMadeBeforeTheManagersFirstFrameStaysOutstanding) {
  DesktopAdsSdk sdk;
  // Declared after the SDK, so the slot is emptied before the SDK is destroyed; the inner block
  // ends the screen before either.
  const rv::platform::ScopedInstall<rv::platform::AdsSdk> installed(sdk);
  {
    rvtest::GameScreen s;
    // The game scene's start may run before the manager's own.
    ZAdsMgr* ads = ZAdsMgr::Instance();
    ads->RequestInterstitial();
    s.Frame();
    // The manager's start must not reset the flag set before it. If it did, the request below
    // would load a second ad and the count would be 2.
    EXPECT_TRUE(ads->isInterstitialRequest);
    EXPECT_TRUE(ads->m_isCrossPromotionAvailable);
    ads->RequestInterstitial();
    EXPECT_EQ(rvtest::GameScreen::CountCalls("ads.interstitial.load"), 1);
  }
}

}  // namespace
