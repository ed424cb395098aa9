// The ball shop on the real shell and shop scene data, driven by taps and headless frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/shell/ShellData.h"
#include "scene/shell/shop/ShopBuilder.h"
#include "shell/PropBall.h"
#include "shell/shop/ShopCaptions.h"
#include "shell/shop/ShopScene.h"
#include "tests/shell/ShellTestSupport.h"
#include "ui/ZShopButton.h"

namespace {

using shelltest::Game;

// The shell that Game builds around one test mode, with the shop added and the title on screen. A
// test first sets preferences or game fields, then opens the browse view (the btn_shop button or
// ShowShop(true)) or the gift view (OpenGift), and reads texts, sprites and scales after whole
// frames of 1/60 s.
struct Shop : Game {
  rv::scene::ShopParts parts;
  ShopScene* shop = nullptr;

  Shop() : Game({{"TestMode"}}) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    parts = rv::scene::BuildShop(engine, game);
    shop = parts.shop;
    game->TurnOffPrivacyPolicy();  // the first start's panel would cover the title
    Frame();                       // the game scene's first frame: the title
  }

  // The button list is indexed by ball id, not by the ball's place in the unlock order.
  rv::GameObject* Button(int item) const { return shop->m_listButtons[static_cast<size_t>(item)]->gameObject(); }
  rv::Image* Tile(int item) const { return shop->m_listButtons[static_cast<size_t>(item)]->m_imageButtonImage; }
  rv::GameObject* Named(const std::string& name) const { return engine.FindIncludingInactive(name); }

  /// Presses and releases the pointer on the middle of `g` (two frames).
  void Tap(rv::GameObject* g) {
    // A failure here leaves only Tap; the calling test goes on without the tap.
    ASSERT_NE(g, nullptr);
    // The rect read below has to match the current layout, or the pointer would land where the
    // button was before the view opened or scrolled.
    rv::Canvas::ForceUpdateCanvases();
    const rv::Vec2 at = g->GetComponent<rv::RectTransform>()->ScreenRect().Center();
    // Press and release go into separate frames, so whatever a tap sets off is checked at the end
    // of the second one.
    engine.input().Queue({rv::InputEvent::Type::PointerDown, at});
    Frame();
    engine.input().Queue({rv::InputEvent::Type::PointerUp, at});
    Frame();
  }
  // Writes the ownership record straight to the preferences: no coins are spent and the unlock
  // position stays where it is. A gift leaves the same key behind, as ShopUnlock checks.
  void Own(int item) { prefs().SetInt("birdbought" + std::to_string(item), 1); }
  float ScrollY() const { return shop->m_objectScroll->transform().localPosition().y; }
  bool Shown(const rv::GameObject* g) const { return g && g->activeInHierarchy(); }

  /// Opens the gift view as the end of a run does, with enough coins for the current price.
  void OpenGift(int coins) {
    game->m_currentHits = coins;
    game->ShowUnlock();
    Frame();
  }
  /// The first item id of `rarity` among the ball records.
  static int ItemOf(Rarity rarity) {
    const auto& r = rv::scene::BallRecords();
    // Starts at 1 because ball 0 is owned without a call to Own, so even a COMMON result is a ball
    // that is still locked in a new game. The result is -1 when no ball has the rarity.
    for (size_t i = 1; i < r.size(); ++i)
      if (r[i].rarity == rarity) return static_cast<int>(i);
    return -1;
  }
};

TEST(ShopScroll, StopsFollowTheSelectedButtonsLocalY) {
  struct Case {
    float y, stop;
  };
  // The values come in pairs around each boundary: 74.5 still gives stop 0 and 74 gives 286, -240
  // gives 286 and -241 gives 577, -555 gives 577 and -556 gives 805.
  const Case cases[] = {{100, 0},    {74.5f, 0},  {74, 286},   {-240, 286}, {-241, 577},
                        {-300, 577}, {-555, 577}, {-556, 805}, {-600, 805}};
  Shop s;
  s.Own(7);
  s.game->UseBird(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    // Only y is changed, so one owned ball can stand in for a button in any row. SetupScene(true)
    // then works out the stop again from the moved button.
    rv::Vec3 p = s.Button(7)->transform().localPosition();
    s.Button(7)->transform().SetLocalPosition({p.x, c.y, p.z});
    s.shop->SetupScene(true);
    EXPECT_EQ(s.shop->m_objectScroll->transform().localPosition(), (rv::Vec3{-1.f, c.stop, 7.f}));
  }
}

TEST(ShopScroll, EverySelectedBallIsInViewWhenTheListOpens) {
  Shop s;
  const rv::GameObject* viewport = s.Named("ShopScroll");
  for (int item = 0; item < rv::scene::kBallCount; ++item) {
    SCOPED_TRACE(item);
    // One shop serves the whole loop, so the owned balls add up; each ball is owned before UseBird
    // selects it.
    s.Own(item);
    s.game->UseBird(item);
    s.game->ShowShop(true);
    s.Run(0.5);  // the slide-in
    rv::Canvas::ForceUpdateCanvases();
    const rv::Rect view = viewport->GetComponent<rv::RectTransform>()->ScreenRect();
    const rv::Rect tile = s.Button(item)->GetComponent<rv::RectTransform>()->ScreenRect();
    // Both edges are compared, so a tile cut off at either end of the viewport fails.
    EXPECT_GE(tile.y, view.y);
    EXPECT_LE(tile.y + tile.h, view.y + view.h);
    // The scroll view keeps the stop: it lies inside the content's range.
    EXPECT_EQ(s.ScrollY(), ShopScene::ScrollStopFor(s.Button(item)->transform().localPosition().y));
  }
}

TEST(ShopScroll, TheFirstOpeningAlreadyShowsTheSelectedBall) {
  Shop s;
  const int last = rv::scene::kBallCount - 1;
  s.Own(last);
  s.game->UseBird(last);
  // There is no wait after the tap: the last ball's stop has to hold after the tap's own two
  // frames, on a shop that was not shown before.
  s.Tap(s.Named("btn_shop"));
  EXPECT_EQ(s.ScrollY(), ShopScene::kScrollStops[3]);
}

// What the browse view tells: the balance, what the coins are for, the price each locked
// ball's gift will cost (the next one marked), the selected ball's material.
TEST(ShopBrowse, ShowsTheBalanceThePricesAndTheNextGift) {
  Shop s;
  const auto& order = s.game->m_listToRandomUnlock;
  const auto& prices = s.game->m_listPrices;
  // Has to stay below prices[0], since a balance that reaches the price turns the caption into the
  // gift-ready text checked further down.
  s.game->m_currentHits = 37;
  s.Tap(s.Named("btn_shop"));
  s.Run(0.5);
  EXPECT_EQ(s.shop->m_textCoins->text, "37");
  EXPECT_EQ(s.shop->m_textHowTo->text, std::to_string(prices[0]) + " COINS = NEW BALL");
  // With no gift bought yet, the ball at position k costs prices[k - 1]: position 1 shows
  // prices[0] and carries the "next" sprite, position 2 shows prices[1] with the plain locked one.
  // Position 0 is no gift and has no price.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const ZShopButton* b = s.shop->m_listButtons[static_cast<size_t>(order[static_cast<size_t>(k)])];
    EXPECT_EQ(b->m_textLabel->text, std::to_string(prices[static_cast<size_t>(k - 1)]));
    EXPECT_EQ(b->m_imageButtonImage->sprite, k == 1 ? s.shop->m_spriteNext : s.shop->m_spriteLocked);
  }
  EXPECT_NE(s.shop->m_textInfo->text.find("BOUNCY BALL"), std::string::npos);

  // A balance equal to the price is already enough. The list is shown again so that the caption is
  // worked out from the new balance.
  s.game->m_currentHits = prices[0];
  s.game->ShowShop(true);
  EXPECT_EQ(s.shop->m_textHowTo->text, "GIFT READY! FINISH A RUN TO OPEN IT");
}

TEST(ShopBrowse, TapsSelectOwnedBallsOnly) {
  Shop s;
  const int rare = Shop::ItemOf(Rarity::RARE);
  s.Own(rare);
  s.Tap(s.Named("btn_shop"));
  ASSERT_EQ(s.game->m_eState, GAME_STATE::SHOP);
  // Despite its name, this flag is true while the list is shown and false in the gift view.
  EXPECT_TRUE(s.shop->m_isUnlocking);
  EXPECT_EQ(s.game->m_textModes->text, "SHOP");
  s.Run(0.5);

  s.Tap(s.Button(rare));
  EXPECT_EQ(s.game->GetCurrentSelectedBird(), rare);
  EXPECT_EQ(s.prefs().GetInt("currentBird"), rare);
  EXPECT_EQ(s.Tile(rare)->sprite, s.shop->m_selected);
  EXPECT_EQ(s.Tile(0)->sprite, s.shop->m_unlocked);
  EXPECT_EQ(s.shop->m_textName->text, rv::scene::BallRecords()[static_cast<size_t>(rare)].name);
  EXPECT_EQ(s.shop->m_textRarity->text, "RARE");
  EXPECT_EQ(s.shop->m_textRarity->color, ShopScene::kRareColor);
  EXPECT_EQ(s.parts.stage.display->m_activeBall, rare);
  // The label under a ball is its price, so an owned ball hides it.
  EXPECT_FALSE(s.Shown(s.shop->m_listButtons[static_cast<size_t>(rare)]->m_textLabel->gameObject()));

  // A locked ball keeps its locked look and changes nothing.
  const int locked = rare + 1;
  // This needs a ball after the first rare one that is still locked; only the rare ball was given
  // to the player above.
  s.Tap(s.Button(locked));
  EXPECT_EQ(s.game->GetCurrentSelectedBird(), rare);
  EXPECT_EQ(s.Tile(locked)->sprite, s.shop->m_spriteLocked);
  EXPECT_TRUE(s.Shown(s.shop->m_listButtons[static_cast<size_t>(locked)]->m_textLabel->gameObject()));
  EXPECT_FALSE(s.Shown(s.shop->m_listButtons[static_cast<size_t>(locked)]->m_imageCharacterPortrait->gameObject()));
}

TEST(ShopBrowse, RarityCaptions) {
  Shop s;
  struct Case {
    Rarity rarity;
    const char* text;
    rv::Color color;
  };
  for (const Case& c : {Case{Rarity::COMMON, "", rv::Color::White()}, Case{Rarity::RARE, "RARE", ShopScene::kRareColor},
                        Case{Rarity::EPIC, "EPIC", ShopScene::kEpicColor}}) {
    const int item = Shop::ItemOf(c.rarity);
    SCOPED_TRACE(item);
    s.Own(item);
    s.game->UseBird(item);
    // Shown again after each selection, so that the caption and its color are set from the newly
    // selected ball. A common ball gets an empty text in white.
    s.game->ShowShop(true);
    EXPECT_EQ(s.shop->m_textRarity->text, c.text);
    EXPECT_EQ(s.shop->m_textRarity->color, c.color);
  }
}

TEST(ShopBack, CloseAndBackKeyReturnToTheTitleFromTheBrowseViewOnly) {
  for (bool useKey : {false, true}) {
    SCOPED_TRACE(useKey);
    // Each pass gets a new shop, so the second way of closing does not start from what the first
    // one left.
    Shop s;
    s.Tap(s.Named("btn_shop"));
    s.Run(0.5);
    if (useKey) s.BackKey();
    else s.Tap(s.parts.closeButton);
    EXPECT_FALSE(s.Shown(s.parts.root));
    // The stage with the ball display has a root of its own, which must be hidden along with the
    // shop's.
    EXPECT_FALSE(s.Shown(s.parts.stage.root));
    EXPECT_EQ(s.game->m_eState, GAME_STATE::TITLE_SCREEN);
    EXPECT_TRUE(s.Shown(s.game->m_objTitleButtons));
    EXPECT_TRUE(s.Shown(s.game->m_rootMain));
    EXPECT_TRUE(s.Shown(s.game->m_rootUIBestScore));
  }
}

TEST(ShopBack, GiftViewIgnoresBackKeyAndClose) {
  Shop s;
  s.OpenGift(1000);
  ASSERT_EQ(s.game->m_eState, GAME_STATE::UNLOCK);
  // The key travels through the input queue while Back() is called directly; neither may leave the
  // gift view. The frame after them lets a delayed change show up.
  s.BackKey();
  s.shop->Back();
  s.Frame();
  EXPECT_TRUE(s.Shown(s.parts.root));
  EXPECT_EQ(s.game->m_eState, GAME_STATE::UNLOCK);
  EXPECT_TRUE(s.Shown(s.parts.unlockButton));
}

TEST(ShopGift, ViewShowsTheBoxAndThePrice) {
  Shop s;
  s.OpenGift(1000);
  EXPECT_FALSE(s.shop->m_isUnlocking);
  EXPECT_EQ(s.game->m_textModes->text, "UNLOCK");
  EXPECT_EQ(s.shop->m_textName->text, "UNLOCK\nNEW GIFT!");
  EXPECT_EQ(s.shop->m_textButtonPrice->text, std::to_string(s.game->GetCurrentShopPrice()));
  EXPECT_FALSE(s.Shown(s.shop->m_objectShopContainer));
  EXPECT_FALSE(s.Shown(s.shop->m_objItem));
  EXPECT_FALSE(s.Shown(s.shop->m_objectButton));
  EXPECT_TRUE(s.Shown(s.game->m_objectBox));
  // The box rests at 120 on all axes; the unlock later grows it to about 140, which ShopUnlock
  // uses to tell the phases apart.
  EXPECT_EQ(s.game->m_objectBox->transform().localScale(), rv::Vec3::One() * 120.f);
  s.Run(0.5);
  // Sampled 30 frames after the checks above, when the pulse has to be clearly above the resting
  // scale of 1.
  EXPECT_GT(s.shop->m_textName->gameObject()->transform().localScale().x, 1.01f);  // pulsing
}

// Runs the unlock from the gift view's button to the browse view and checks it on the way.
struct UnlockCase {
  Rarity rarity;
  // Quarter turns of the box before it grows.
  int spins;
  // Particles on top of the emitter's own burst.
  int extraParticles;
};

class ShopUnlock : public ::testing::TestWithParam<UnlockCase> {};

// Follows one gift through its phases in order: payment, spins, growth, shake, burst, then the
// browse view with the reveal banner. Each phase starts from where the frame loop before it
// stopped, so the checks cannot be reordered.
TEST_P(ShopUnlock, SpinsShakesBurstsAndSelectsTheNewBall) {
  const UnlockCase c = GetParam();
  Shop s;
  const int item = Shop::ItemOf(c.rarity);
  ASSERT_GT(item, 0);
  // A new game stands at position 0, so position 1 is the next gift; putting the ball there makes
  // the outcome certain.
  s.game->m_listToRandomUnlock[1] = item;
  s.OpenGift(1000);
  // Both are read before the tap, because the purchase moves the ladder and with it the current
  // price.
  const int price = s.game->GetCurrentShopPrice();
  const int ladder = s.game->m_currentPurchaseCount;
  rv::GameObject* box = s.game->m_objectBox;

  s.Tap(s.parts.unlockButton);
  // The stored number is a position in the unlock order, not a ball id. Position, coins, ladder
  // step and ownership are all settled within the tap's two frames, before the box has finished
  // spinning.
  EXPECT_EQ(s.prefs().GetInt("currentUnlockedBird"), 1);
  EXPECT_EQ(s.game->m_currentHits, 1000 - price);
  EXPECT_EQ(s.game->m_currentPurchaseCount, ladder + 1);
  EXPECT_EQ(s.prefs().GetInt("birdbought" + std::to_string(item)), 1);
  EXPECT_FALSE(s.Shown(s.parts.unlockButton));
  EXPECT_EQ(s.shop->currentShopRarity, c.rarity == Rarity::COMMON ? 2 : 1);
  EXPECT_EQ(s.shop->m_textCoins->text, std::to_string(1000 - price));
  EXPECT_EQ(s.shop->m_textInfo->text, "") << "the box tells nothing before it bursts";

  // Count the spins as they start, and watch the pauses between them grow.
  int spins = 1, last = s.shop->unlockCount;
  // The first spin began during the tap, so spins starts at 1 and unlockCount holds those still to
  // come: 12 of 13 for a common ball, 13 of 14 for the others.
  EXPECT_EQ(last, c.spins - 1);
  EXPECT_NEAR(s.shop->currentTimer, 0.006f, 1e-6f);
  float timers[3] = {s.shop->currentTimer, 0, 0};
  int frames = 0, lastSpinStart = -1, growStart = -1;
  // Runs until no spin is left and the box has grown to nearly 140. The limit of 600 frames, 10 s
  // of game time, makes a stuck animation fail instead of hanging the test.
  while (s.shop->unlockCount > 0 || box->transform().localScale().x < 139.9f) {
    ASSERT_LT(++frames, 600);
    s.Frame();
    // A change of unlockCount marks the start of a spin. It is looked at once a frame, so two
    // spins starting in the same frame would count as one.
    if (s.shop->unlockCount != last) {
      last = s.shop->unlockCount;
      if (spins < 3) timers[spins] = s.shop->currentTimer;
      ++spins;
      if (last == 0) lastSpinStart = frames;
    }
    // The first frame above the resting 120 is where the growth begins, once the last spin is
    // over.
    if (growStart < 0 && box->transform().localScale().x > 120.f) growStart = frames;
  }
  EXPECT_EQ(spins, c.spins);
  // The last spins are the slow ones (0.2 s, 12 frames).
  EXPECT_GE(growStart - lastSpinStart, 12);
  // Two frames of slack, as the spin's end and the start of the growth are only seen at whole
  // frames.
  EXPECT_LE(growStart - lastSpinStart, 14);
  // The pause grows by a larger step each time: 0.006 to 0.016 is 0.010, 0.016 to 0.031 is 0.015.
  EXPECT_NEAR(timers[1], 0.016f, 1e-6f);
  EXPECT_NEAR(timers[2], 0.031f, 1e-6f);
  // Quarter turns: 13 leave the box on a quarter, 14 on a half turn.
  EXPECT_NEAR(box->transform().localEulerAngles().z, static_cast<float>((90 * c.spins) % 360), 0.05f);

  // The shake squeezes the box for 2 s, then it bursts.
  s.Run(0.15 + 1.0);
  // Less than the full 140 in height means that the box is being squeezed at this moment.
  EXPECT_LT(box->transform().localScale().y, 139.f);
  rv::ParticleEmitter* burst = s.parts.stage.celebration;
  EXPECT_FALSE(burst->gameObject()->activeSelf());
  frames = 0;
  while (!burst->gameObject()->activeSelf()) {
    ASSERT_LT(++frames, 200);
    s.Frame();
  }
  s.Frame();  // the emitter's own burst comes with its next update
  // Both sources add up: a common ball gives the own burst plus 200, a rare or epic one the own
  // burst plus 100.
  EXPECT_EQ(burst->particleCount(), rv::scene::shop::kCelebrationOwnBurst + c.extraParticles);

  s.Run(0.4);
  EXPECT_FALSE(s.Shown(box));
  EXPECT_FALSE(s.Shown(s.shop->m_objectFlash));
  EXPECT_TRUE(s.Shown(s.shop->m_objItem));
  EXPECT_TRUE(s.shop->m_isUnlocking);
  EXPECT_EQ(s.game->m_eState, GAME_STATE::SHOP);
  EXPECT_EQ(s.game->GetCurrentSelectedBird(), item);
  EXPECT_EQ(s.Tile(item)->sprite, s.shop->m_selected);
  // The input selection goes to the button of the first ball in the unlock order, not to the new
  // ball's.
  EXPECT_EQ(s.engine.input().selected(), s.Button(s.game->m_listToRandomUnlock[0]));
  // The new ball is named on a banner that replaces the coins line for a while.
  EXPECT_TRUE(s.Shown(s.shop->m_objectReveal));
  EXPECT_EQ(s.shop->m_textReveal->text, shop_captions::RevealCaption(rv::scene::BallRecords()[static_cast<size_t>(item)].name));
  EXPECT_FALSE(s.Shown(s.shop->m_textHowTo->gameObject()));
  s.Run(0.5);
  EXPECT_EQ(s.shop->m_textName->text, rv::scene::BallRecords()[static_cast<size_t>(item)].name);
  // Half a second has already passed since the banner was seen, so a full kRevealSeconds more is
  // surely past its end.
  s.Run(ShopScene::kRevealSeconds);
  EXPECT_FALSE(s.Shown(s.shop->m_objectReveal));
  EXPECT_TRUE(s.Shown(s.shop->m_textHowTo->gameObject()));

  s.Tap(s.parts.closeButton);
  EXPECT_EQ(s.game->m_eState, GAME_STATE::TITLE_SCREEN);
  EXPECT_TRUE(s.Shown(s.game->m_objTitleButtons));
}

INSTANTIATE_TEST_SUITE_P(ByRarity, ShopUnlock,
                         ::testing::Values(UnlockCase{Rarity::COMMON, 13, 200}, UnlockCase{Rarity::RARE, 14, 100},
                                           UnlockCase{Rarity::EPIC, 14, 100}));

TEST(ShopGift, FinishedUnlockOrderGivesNothingAndOpensTheList) {
  Shop s;
  // The last valid position: no gift comes after it, so the unlock takes no coins and shows the
  // list instead.
  const int last = static_cast<int>(s.game->m_listToRandomUnlock.size()) - 1;
  s.prefs().SetInt("currentUnlockedBird", last);
  s.OpenGift(1000);
  s.Tap(s.parts.unlockButton);
  EXPECT_EQ(s.game->m_currentHits, 1000);
  EXPECT_EQ(s.prefs().GetInt("currentUnlockedBird"), last);
  EXPECT_TRUE(s.shop->m_isUnlocking);
  EXPECT_TRUE(s.Shown(s.shop->m_objectShopContainer));
}

// The roulette can give the next gift's ball before its turn: the gift then brings the ball
// after it, never a ball the player has already.
TEST(ShopGift, ABallOwnedAheadOfItsTurnIsPassedOver) {
  Shop s;
  const auto& order = s.game->m_listToRandomUnlock;
  // Position 1 is owned, so the gift moves from position 0 straight to 2 and gives order[2].
  s.Own(order[1]);
  s.OpenGift(1000);
  s.Tap(s.parts.unlockButton);
  EXPECT_EQ(s.prefs().GetInt("currentUnlockedBird"), 2);
  EXPECT_TRUE(s.game->IsBirdBought(order[2]));
  // The new ball is already selected two frames after the press, while the box is still spinning.
  EXPECT_EQ(s.game->GetCurrentSelectedBird(), order[2]);
}

TEST(ShopGift, AnUnlockThatCannotBePaidGivesNothing) {
  Shop s;
  s.OpenGift(1000);
  const int price = s.game->GetCurrentShopPrice();
  // One coin short, set after the view opened with enough: the price is compared again at the
  // press, not only when the view opens.
  s.game->m_currentHits = price - 1;  // the balance dropped below the price meanwhile
  const int unlockedBefore = s.prefs().GetInt("currentUnlockedBird");
  s.Tap(s.parts.unlockButton);
  EXPECT_EQ(s.game->m_currentHits, price - 1);
  EXPECT_EQ(s.prefs().GetInt("currentUnlockedBird"), unlockedBefore);
  EXPECT_TRUE(s.Shown(s.shop->m_objectShopContainer));
}

}  // namespace
