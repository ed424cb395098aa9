#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopVideoAds.h"
#include "platform/interfaces/ServiceSlot.h"
#include "scene/services/RewardOffers.h"
#include "shell/GameScene.h"
#include "services/ZCrossPromo.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

// Presses and releases the element named `name` through the real pointer path.
bool Tap(shelltest::Game& g, const std::string& name) {
  std::optional<rv::Rect> r = rv::ui::ScreenRectOfNamed(g.engine, name);
  if (!r) return false;
  g.engine.input().Queue({rv::InputEvent::Type::PointerDown, r->Center()});
  g.Frame();
  g.engine.input().Queue({rv::InputEvent::Type::PointerUp, r->Center()});
  g.Frame();
  return true;
}

// A whole run with the game's own offer records: the results step after a lost run shows
// the first offer of a session (a video for coins), the player presses it, watches the
// video, and the coins arrive half a second after it ends.
TEST(RewardScenario, AResultsStepOffersAVideoAndItsCoinsFollowHalfASecondAfterIt) {
  rv::platform::DesktopVideoAds ads;
  ads.SetReadySeconds(0.5);
  ads.SetVideoSeconds(2.0);
  const rv::platform::ScopedInstall<rv::platform::VideoAdsService> installed(ads);
  {
    servicestest::ServicesGame g([](ZRewardsMgr& r) { rv::scene::FillRewardOffers(r); });
    shelltest::Game& game = g.game;
    game.game->ChangeMode(false);  // the second mode: no first-run grace
    game.StartRun();
    game.Run(1.0);
    EXPECT_FALSE(g.OfferShown());
    game.game->ButtonDown();
    game.game->Die();
    game.Run(1.05);  // the results step comes 1 s after the death
    ASSERT_TRUE(g.OfferShown());
    EXPECT_EQ(g.rewards->m_currentRewardType, REWARD_TYPES::WATCHVIDEO);
    EXPECT_EQ(g.rewards->m_text->text, "EARN +50");
    game.Run(1.6);  // the next run is set up; the offer stays
    EXPECT_EQ(game.game->m_eState, GAME_STATE::IDLE);
    ASSERT_TRUE(g.OfferShown());

    const int32_t coins = game.game->GetCurrentCoins();
    ASSERT_TRUE(Tap(game, "btn_reward"));
    EXPECT_FALSE(g.OfferShown());
    EXPECT_TRUE(ads.showing());
    game.Run(1.9);
    EXPECT_EQ(game.game->GetCurrentCoins(), coins);
    game.Run(0.15);  // the video has ended; its result arrives a frame later
    EXPECT_FALSE(ads.showing());
    game.Run(0.4);
    EXPECT_EQ(game.game->GetCurrentCoins(), coins) << "not before half a second";
    game.Run(0.15);
    EXPECT_EQ(game.game->GetCurrentCoins(), coins + 50);
    EXPECT_TRUE(g.rewards->m_objectGetCash->activeSelf());
    EXPECT_EQ(g.rewards->m_textEarned->text, "+50");
    game.Run(2.1);
    EXPECT_FALSE(g.rewards->m_objectGetCash->activeSelf()) << "the popup goes away by itself";
  }
}

}  // namespace

namespace {

// Each offer shown at a run's start can be closed by its own button without acting on it:
// no video, no coins, and the promotion is not retired.
TEST(RewardScenario, TheOfferAndTheCrossPromotionCloseByTheirOwnButtons) {
  servicestest::ReadyVideo video;
  servicestest::ServicesGame g([](ZRewardsMgr& r) { r.m_rewardWatchVideo.timeInitial = 0; });
  shelltest::Game& game = g.game;
  const int coins = game.game->GetCurrentCoins();
  g.rewards->ShowRewardSuccess();
  ASSERT_TRUE(g.OfferShown());
  ASSERT_TRUE(Tap(game, "btn_offer_close"));
  EXPECT_FALSE(g.OfferShown());
  game.Run(40.0);  // longer than a video and its reward
  EXPECT_EQ(game.game->GetCurrentCoins(), coins) << "closing is not watching";

  g.parts.crossPromo->listOfCrossPromos = {{"SkyHopper", "", "https://a.example/", "SKY", "d", {}, {}}};
  g.parts.crossPromo->LoadCrossPromo();
  g.parts.crossPromo->ShowCrossPromo(true);
  ASSERT_TRUE(g.parts.crossPromo->objCrossPromoGroup->activeSelf());
  ASSERT_TRUE(Tap(game, "btn_crosspromo_close"));
  EXPECT_FALSE(g.parts.crossPromo->objCrossPromoGroup->activeSelf());
  EXPECT_EQ(g.prefs().GetInt("SkyHopper"), 0) << "closing does not retire the promotion";
  EXPECT_TRUE(g.parts.crossPromo->CanShowCrossPromo());
}

}  // namespace
