/*
 * Tests how ZRewardsMgr chooses, shows and pays its offers. ServicesGame first pushes all timers
 * far ahead, then lets the test's callback make chosen offers due, and runs one frame before the
 * test body. From there a test usually asks WillShowRewardSuccess, calls ShowRewardSuccess or
 * ShowReward, and presses the offer through ActionButton. Completion is stored in preferences as
 * the update number at the time, while coins for pages and videos arrive about half a second
 * later, so the tests advance the game in short, deliberate steps.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopVideoAds.h"
#include "platform/interfaces/ServiceSlot.h"
#include "services/ZCrossPromo.h"
#include "shell/GameScene.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/RunBinary.h"

namespace {
using servicestest::ServicesGame;

// Overrides the initial time of 1000 that ServicesGame has just given every record, so the rating
// is due at once.
void RateUsNow(ZRewardsMgr& r) { r.m_rewardRateUs.timeInitial = 0; }

TEST(RewardOffers, TheFirstLaunchUsesEachOffersInitialTime) {
  struct Case {
    const char* name;
    int32_t updateNumber;
    bool crossPromoDue;
    // SHOP stands for no offer at all: with it, WillShowRewardSuccess must be false and neither
    // panel may be visible.
    REWARD_TYPES shown;
  };
  const Case cases[] = {
      {"rating first", 1, false, REWARD_TYPES::RATEUS},
      {"the cross-promotion goes before it", 1, true, REWARD_TYPES::CROSS_PROMO},
      {"update number 0: rating was never asked for", 0, false, REWARD_TYPES::SHOP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesGame g(
        [&](ZRewardsMgr& r) {
          RateUsNow(r);
          if (c.crossPromoDue) r.m_rewardCrossPromo.timeInitial = 0;
        },
        {}, c.updateNumber);
    if (c.crossPromoDue) {
      // A due timer isn't enough for the cross-promotion; it also needs a loaded promotion to
      // show.
      g.parts.crossPromo->listOfCrossPromos = {{"PromoA", "", "https://a.example/", "A", "", {}, {}}};
      g.parts.crossPromo->LoadCrossPromo();
    }
    EXPECT_EQ(g.rewards->WillShowRewardSuccess(), c.shown != REWARD_TYPES::SHOP);
    g.rewards->ShowRewardSuccess();
    EXPECT_EQ(g.rewards->m_currentRewardType, c.shown);
    EXPECT_EQ(g.OfferShown(), c.shown == REWARD_TYPES::RATEUS) << "the cross-promotion is its own panel";
    EXPECT_EQ(g.parts.crossPromo->objCrossPromoGroup->activeSelf(), c.shown == REWARD_TYPES::CROSS_PROMO);
  }
}

TEST(RewardOffers, CompletedOffersStayAwayUntilTheUpdateNumberRisesForRatingOnly) {
  ServicesGame g([](ZRewardsMgr& r) {
    r.m_rewardLikeUs.timeInitial = 0;
    r.m_rewardRateUs.timeInitial = 0;
    r.m_rewardMoreGames.timeInitial = 0;
  });
  // 3 is the update number ServicesGame uses by default, and a stored value equal to it marks the
  // offer as completed.
  for (const char* key : {"rewardLikeUs", "rewardRateUs", "rewardMoreGames"}) g.prefs().SetInt(key, 3);
  EXPECT_FALSE(g.rewards->WillShowRewardSuccess()) << "every due offer is completed";
  g.rewards->ShowRewardSuccess();
  EXPECT_FALSE(g.OfferShown());

  // The stored 3 is now below 4, which brings the rating back but leaves the other two completed.
  g.game.mgr->UPDATE_NUMBER = 4;  // a new version
  EXPECT_TRUE(g.rewards->WillShowRewardSuccess());
  g.rewards->ShowRewardSuccess();
  EXPECT_EQ(g.rewards->m_currentRewardType, REWARD_TYPES::RATEUS);
  // Showing the offer restarted its timer, so it is made due again by hand. The refusal below then
  // comes from the stored 4 and not from the clock.
  g.rewards->m_currentRateUsTime = -1;
  g.prefs().SetInt("rewardRateUs", 4);
  EXPECT_FALSE(g.rewards->WillShowRewardSuccess()) << "like-us and more-games stay completed";
}

TEST(RewardOffers, TheWatchVideoTimerGetsTwoMinutesMoreWhenItsOfferIsShown) {
  servicestest::ReadyVideo video;
  ServicesGame g([](ZRewardsMgr& r) {
    r.m_rewardWatchVideo.timeInitial = 0;
    r.m_rewardWatchVideo.timeReccuring = 30;
  });
  g.rewards->ShowRewardSuccess();
  EXPECT_EQ(g.rewards->m_currentRewardType, REWARD_TYPES::WATCHVIDEO);
  // The recurring 30 seconds plus 120 for having been shown.
  EXPECT_FLOAT_EQ(g.rewards->m_currentIncentifiedAdsTime, 150.f);
  // These offers were not shown, so they get the plain recurring 100 from AllOffersLater.
  EXPECT_FLOAT_EQ(g.rewards->m_currentRateUsTime, 100.f) << "every success timer restarts";
  EXPECT_FLOAT_EQ(g.rewards->m_currentFreeCoinsTime, 100.f);

  // ShowReward is a second way to bring up an offer, and the video's timer must follow the same
  // rule there.
  g.rewards->m_currentIncentifiedAdsTime = 0;
  g.rewards->ShowReward();
  EXPECT_EQ(g.rewards->m_currentRewardType, REWARD_TYPES::WATCHVIDEO);
  EXPECT_FLOAT_EQ(g.rewards->m_currentIncentifiedAdsTime, 150.f);

  // A later offer of another kind puts it back to its own recurring time.
  g.rewards->m_currentLikeUsTime = 0;
  g.rewards->ShowRewardSuccess();
  EXPECT_EQ(g.rewards->m_currentRewardType, REWARD_TYPES::LIKEUS);
  EXPECT_FLOAT_EQ(g.rewards->m_currentIncentifiedAdsTime, 30.f);
  // The extra 120 goes to whichever offer is shown: 100 recurring plus 120.
  EXPECT_FLOAT_EQ(g.rewards->m_currentLikeUsTime, 220.f);

  // Timers count scaled time only, and go below zero.
  g.rewards->m_currentShopTime = 0.5f;
  g.game.engine.time().timeScale = 0;
  g.Run(1.0);
  EXPECT_FLOAT_EQ(g.rewards->m_currentShopTime, 0.5f);
  g.game.engine.time().timeScale = 1;
  g.Run(1.0);
  // One second from 0.5 ends near -0.5; the looser bound allows for frame rounding.
  EXPECT_LT(g.rewards->m_currentShopTime, -0.4f);
}

TEST(RewardOffers, NothingDueShowsNothingAndChangesNoTimer) {
  ServicesGame g([](ZRewardsMgr& r) {
    for (ZRewardData* d : {&r.m_rewardRateUs, &r.m_rewardLikeUs, &r.m_rewardSubscribe, &r.m_rewardFollowTwitch,
                           &r.m_rewardFollowInstagram, &r.m_rewardMoreGames, &r.m_rewardFollowUs})
      d->timeInitial = 0;
    r.m_rewardCrossPromo.timeInitial = 0;  // due, but no promotion is left
  });
  // With the current update number stored, all seven offers count as completed although their
  // timers have run out.
  for (const char* key : {"rewardRateUs", "rewardLikeUs", "rewardSubscribe", "rewardFollowTwitch",
                          "rewardFollowInstagram", "rewardMoreGames", "rewardFollowUs"})
    g.prefs().SetInt(key, 3);
  // Kept to prove that a call which finds nothing to show doesn't restart the timers.
  const float rate = g.rewards->m_currentRateUsTime, video = g.rewards->m_currentIncentifiedAdsTime;
  EXPECT_FALSE(g.rewards->WillShowRewardSuccess());
  g.rewards->ShowRewardSuccess();
  EXPECT_FALSE(g.OfferShown());
  EXPECT_FALSE(g.parts.crossPromo->objCrossPromoGroup->activeSelf());
  EXPECT_EQ(g.rewards->m_currentRateUsTime, rate);
  EXPECT_EQ(g.rewards->m_currentIncentifiedAdsTime, video);
  g.rewards->ShowReward();
  EXPECT_FALSE(g.OfferShown());
}

TEST(RewardOffers, LabelsAndCoinAmounts) {
  servicestest::ReadyVideo video;
  ServicesGame g([](ZRewardsMgr& r) {
    // Deliberately different from 50, to show that the record's value is ignored for videos.
    r.m_rewardWatchVideo.rewardValue = 7;
    r.m_rewardWatchVideo.displayName = "WATCH A VIDEO";
    r.m_rewardFollowInstagram.rewardValue = 0;
    r.m_rewardFollowInstagram.displayName = "FOLLOW OUR PHOTOS";
    r.m_rewardLikeUs.rewardValue = 20;
    r.m_rewardLikeUs.displayName = "LIKE US";
  });
  ZRewardsMgr& r = *g.rewards;
  r.m_currentIncentifiedAdsTime = 0;
  r.ShowReward();
  EXPECT_EQ(r.m_currentRewardValue, 50) << "a video always pays 50";
  EXPECT_EQ(r.m_text->text, "EARN +50");
  EXPECT_EQ(r.m_textDisplay->text, "WATCH A VIDEO");

  // Nothing has made the photo offer due; the forced call brings it up regardless of its timer.
  r.ForcedShowRewardSuccess();
  EXPECT_EQ(r.m_currentRewardType, REWARD_TYPES::FOLLOW_INSTAGRAM);
  // Without coins to promise, the main label takes the display name and the second text falls back
  // to a fixed phrase. With 20 coins, further down, the label promises the amount and the name
  // moves to the second text.
  EXPECT_EQ(r.m_text->text, "FOLLOW OUR PHOTOS");
  EXPECT_EQ(r.m_textDisplay->text, "ITS AWESOME");
  EXPECT_EQ(r.m_currentRewardValue, 0);

  r.m_currentLikeUsTime = 0;
  r.ShowRewardSuccess();
  EXPECT_EQ(r.m_text->text, "EARN +20");
  EXPECT_EQ(r.m_textDisplay->text, "LIKE US");
  EXPECT_EQ(r.m_currentRewardValue, 20);
}

TEST(RewardOffers, TheButtonPulsesAndItsTintAlternatesWhileShown) {
  ServicesGame g([](ZRewardsMgr& r) {
    r.m_rewardLikeUs.timeInitial = 0;
    r.m_rewardLikeUs.baseColor = rv::Color(1, 0, 0, 1);
    r.m_rewardLikeUs.highlightColor = rv::Color(0, 1, 0, 1);
  });
  ZRewardsMgr& r = *g.rewards;
  r.ShowRewardSuccess();
  rv::GameObject* group = r.m_objectButtons;
  EXPECT_FLOAT_EQ(group->transform().localScale().x, 0.65f);
  EXPECT_EQ(r.m_imageButton->color, rv::Color(1, 0, 0, 1));
  g.Run(0.2);
  // The pulse grows from 0.65 to 0.75 in 0.2 seconds and shrinks back in the next 0.2.
  EXPECT_NEAR(group->transform().localScale().x, 0.75f, 0.01f);
  g.Run(0.2);
  EXPECT_NEAR(group->transform().localScale().x, 0.65f, 0.01f);
  g.Run(0.15);
  // 0.55 seconds have passed in all, and the tint has switched to the highlight. At 1.05 seconds
  // it is back to the base colour, so each colour lasts about half a second.
  EXPECT_EQ(r.m_imageButton->color, rv::Color(0, 1, 0, 1));
  g.Run(0.5);
  EXPECT_EQ(r.m_imageButton->color, rv::Color(1, 0, 0, 1));
  group->SetActive(false);
  g.Run(1.0);
  // White is neither of the two tints, so a cycle still running would overwrite it during the next
  // second.
  r.m_imageButton->color = rv::Color::White();
  g.Run(1.0);
  EXPECT_EQ(r.m_imageButton->color, rv::Color::White()) << "the cycle ended with the button";
}

TEST(RewardOffers, APageOfferCompletesWhenThePlayerComesBack) {
  struct Case {
    const char* name;
    bool online;
    int coins;
  };
  const Case cases[] = {{"online", true, 20}, {"offline: no coins, but completed", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesGame g([](ZRewardsMgr& r) {
      r.m_rewardLikeUs.timeInitial = 0;
      r.m_rewardLikeUs.rewardValue = 20;
    });
    // Must come after construction, because ServicesGame sets isOnline to true at its end.
    g.game.mgr->isOnline = c.online;
    const int32_t before = g.game.game->GetCurrentCoins();
    g.rewards->ShowRewardSuccess();
    ASSERT_TRUE(g.OfferShown());
    // Opening the page only marks the offer as in progress, here and in the game manager; the
    // preference stays 0 until the focus event.
    g.rewards->ActionButton();
    EXPECT_FALSE(g.OfferShown());
    EXPECT_EQ(shelltest::Game::CountCalls("open.address https://friends.rimvale.example/rimvalegame"), 1);
    EXPECT_TRUE(g.rewards->m_startInterrupt);
    EXPECT_TRUE(g.game.mgr->m_startInterrupt);
    EXPECT_EQ(g.prefs().GetInt("rewardLikeUs"), 0);

    // The focus event completes the offer in the next frame: the flag is cleared and update number
    // 3 is stored, online or not.
    g.game.engine.QueueApplicationFocus(false);
    g.Frame();
    EXPECT_FALSE(g.rewards->m_startInterrupt);
    EXPECT_EQ(g.prefs().GetInt("rewardLikeUs"), 3);
    EXPECT_EQ(g.game.game->m_objectNoInternet->activeSelf(), !c.online);
    // 0.45 seconds is just short of the half-second delay, and the 0.1 that follows takes it to
    // 0.55, just past it.
    g.Run(0.45);
    EXPECT_EQ(g.game.game->GetCurrentCoins(), before) << "the coins come half a second later";
    g.Run(0.1);
    EXPECT_EQ(g.game.game->GetCurrentCoins(), before + c.coins);
    EXPECT_EQ(g.rewards->m_objectGetCash->activeSelf(), c.online);
    if (c.online) {
      EXPECT_EQ(g.rewards->m_textEarned->text, "+20");
    }
    // Regaining focus must not pay again, since the flag was already cleared.
    g.game.engine.QueueApplicationFocus(true);
    g.Run(1.0);
    EXPECT_EQ(g.game.game->GetCurrentCoins(), before + c.coins) << "one completion only";
  }
}

TEST(RewardOffers, TheRewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  rv::platform::DesktopVideoAds ads;
  ads.SetReadySeconds(0.5);
  ads.SetVideoSeconds(1.0);
  // Installed before any game is created and declared after the service, so it is withdrawn before
  // the service is destroyed.
  const rv::platform::ScopedInstall<rv::platform::VideoAdsService> installed(ads);
  struct Case {
    const char* name;
    bool waitUntilReady;
    bool skip;
    int coins;
  };
  const Case cases[] = {{"finished", true, false, 50}, {"skipped", true, true, 0}, {"not ready", false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesGame g([](ZRewardsMgr& r) { r.m_rewardWatchVideo.timeInitial = 0; });
    // The video needs 0.5 seconds to become ready, so 0.6 is enough.
    if (c.waitUntilReady) g.Run(0.6);
    const int32_t before = g.game.game->GetCurrentCoins();
    // Until a video is ready the offer waits: nothing to tap that could only fail.
    EXPECT_EQ(g.rewards->WillShowRewardSuccess(), c.waitUntilReady);
    g.rewards->ShowRewardSuccess();
    EXPECT_EQ(g.OfferShown(), c.waitUntilReady);
    if (g.OfferShown()) g.rewards->ActionButton();
    EXPECT_FALSE(g.game.game->m_objectNoInternet->activeSelf());
    if (c.skip) ads.Skip();
    // Outlasts the one-second video; the 0.6 after it outlasts the half-second delay of the coins.
    // The skipped and unready cases wait just as long, so a late payment would show up there too.
    g.Run(1.1);
    g.Run(0.6);
    EXPECT_EQ(g.game.game->GetCurrentCoins(), before + c.coins);
  }
}

TEST(RewardOffers, FreeCoinsComeInFourStepsAndArePaidAtOnceEvenOffline) {
  // Only the kind of the like-us record changes, so its timer is the one that brings up the free
  // coins.
  ServicesGame g([](ZRewardsMgr& r) { r.m_rewardLikeUs.types = REWARD_TYPES::FREECOINS; });
  ZRewardsMgr& r = *g.rewards;
  std::map<int32_t, int> seen;
  for (int i = 0; i < 200; ++i) {
    // Each showing restarts the timer, so it has to be made due again in every round.
    r.m_currentLikeUsTime = 0;
    r.ShowRewardSuccess();
    ++seen[r.m_currentRewardValue];
    EXPECT_EQ(r.m_text->text, "EARN +" + std::to_string(r.m_currentRewardValue));
  }
  // Checked before the lookups below, because indexing a map adds missing keys and would hide an
  // absent amount. An amount other than the four would make the size wrong.
  EXPECT_EQ(seen.size(), 4u);
  for (int32_t amount : {10, 15, 20, 25}) EXPECT_GT(seen[amount], 0) << amount;

  g.game.mgr->isOnline = false;
  r.m_currentRewardType = REWARD_TYPES::FREECOINS;
  const int32_t before = g.game.game->GetCurrentCoins();
  // No frame runs before the check: the last amount drawn is paid inside this call.
  r.ActionButton();
  EXPECT_EQ(g.game.game->GetCurrentCoins(), before + r.m_currentRewardValue);
  EXPECT_FALSE(g.game.game->m_objectNoInternet->activeSelf());
}

TEST(RewardOffers, FirstStartStoresItsKeysAndTheDateReadsBackInAnyLocale) {
  rv::testing::TempDir dir;
  {
    // An earlier launch, reduced to its preferences. The values are flushed and the engine is gone
    // before the game below opens the same folder.
    rv::Engine e;
    e.prefs().Open(dir.path);
    // 2 is one below the update number 3 of the coming launch, so these offers were completed in
    // the previous version.
    e.prefs().SetInt("rewardRateUs", 2);
    e.prefs().SetInt("rewardMoreGames", 2);
    e.prefs().SetInt("rewardLikeUs", 2);
    e.prefs().Flush();
  }
  ServicesGame g({}, dir.path);
  EXPECT_EQ(g.prefs().GetInt("updateVersion3"), 1);
  EXPECT_EQ(g.prefs().GetInt("rewardRateUs"), 0) << "asked again after the update";
  EXPECT_EQ(g.prefs().GetInt("rewardMoreGames"), 0);
  // Not reset by the update, unlike the rating and more-games keys.
  EXPECT_EQ(g.prefs().GetInt("rewardLikeUs"), 2);
  for (const char* key : {"rewardFollowUs", "rewardSubscribe", "rewardFollowTwitch", "rewardFollowInstagram"})
    EXPECT_TRUE(g.prefs().HasKey(key)) << key;
  const std::string stored = g.prefs().GetString("rewardDaily");
  EXPECT_NE(g.rewards->m_loadedDate, 0);
  // Formatting the loaded date must give back the stored text exactly.
  EXPECT_EQ(ZRewardsMgr::FormatDate(g.rewards->m_loadedDate), stored);

  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because later setlocale calls may overwrite the string that the query returned.
  const std::string saved = old ? old : "C";
  // If this locale isn't installed, the call fails and the current one stays in force; the parse
  // below must succeed either way.
  std::setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(ZRewardsMgr::ParseDate(stored), g.rewards->m_loadedDate);
  std::setlocale(LC_ALL, saved.c_str());
  // An empty text, a month 13, another date order and trailing characters: a date must match the
  // stored format from start to end.
  for (const char* bad : {"", "2024-13-01T00:00:00", "01/02/2024 10:00", "2024-01-01T10:00:00 extra"})
    EXPECT_FALSE(ZRewardsMgr::ParseDate(bad)) << bad;
  const int32_t minutes = g.rewards->GetTimeDifference();
  EXPECT_GE(minutes, -59);
  EXPECT_LE(minutes, 59);
}

}  // namespace
