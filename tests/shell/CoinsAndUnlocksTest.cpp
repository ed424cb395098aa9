/*
 * Follows the player's coins from gaining and spending, through the progress bar, to the unlocking
 * of balls, checking both the game's fields and the saved preferences. The fixture starts a run;
 * tests then set a balance with Balance and end the run with DieAndWait, after which the game
 * weighs the balance against the current price and may open the unlock. Prices form a ladder
 * indexed by the number of purchases, and part of the tests is about which purchases move it on.
 * The stored-coins test builds its own game from preferences written beforehand.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ZUnlockManager.h"
#include "tests/basketball/modes/ModeGame.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shelltest::Game;
using shelltest::LogMark;

const std::vector<shelltest::ModeSpec> kModes = {{"Alpha"}, {"Beta"}};

rv::Color BarColor(Game& g) { return g.game->m_objectFullBar->GetComponent<rv::Image>()->color; }
// The length is the x scale: balance over price, capped at 1. With a price of 50, 49 coins give
// 0.98 and 115 give 1.
float BarLength(Game& g) { return g.game->m_objectFullBar->transform().localScale().x; }

struct CoinsTest : ::testing::Test {
  Game g{kModes};
  void SetUp() override { g.StartRun(); }
  // Writes the field directly, so the gain effects of AddCoins, such as the bar's gain colour, do
  // not come into play.
  void Balance(int32_t coins) {
    g.game->m_currentHits = coins;
    g.game->ResetCoins();
  }
  /// A run that ends in a death, then its results step.
  void DieAndWait() {
    g.game->ButtonDown();
    g.game->Die();
    // Just long enough for the results step, where the unlock is decided; the gift screen that
    // follows is still up when this returns.
    g.Run(1.05);
  }
};

TEST_F(CoinsTest, TheBarAt49Of50StaysYellowAndTurnsFullOneScoreLater) {
  ASSERT_EQ(g.game->GetCurrentShopPrice(), 50);
  Balance(49);
  DieAndWait();
  EXPECT_FALSE(g.game->m_isUnlocking) << "49 coins buy nothing";
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  // Adding nothing refreshes the bar without changing the balance, and the 0.25 s outlast the
  // short gain colour.
  g.game->AddCoins(0, false);
  g.Run(0.25);
  EXPECT_FLOAT_EQ(BarLength(g), 0.98f);
  EXPECT_FLOAT_EQ(g.game->m_objectFullBar->transform().localScale().y, 5.38f);
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarYellow);
  EXPECT_EQ(g.game->m_textHit->text, "49/50");

  g.game->ButtonDown();
  g.game->Score(1, false);
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarGain) << "just gained";
  EXPECT_FLOAT_EQ(BarLength(g), 1.f);
  // The gain colour lasts 0.2 s: still there at 0.15 s, replaced by 0.25 s.
  g.Run(0.15);
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarGain);
  g.Run(0.1);
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarFull) << "0.2 s later";
  EXPECT_EQ(g.game->m_textHit->text, "50/50");
  EXPECT_EQ(g.prefs().GetInt("Hit"), 50);
}

TEST_F(CoinsTest, BigGainsAnimateTheBarAndSmallOnesSetItAtOnce) {
  Balance(0);
  g.game->AddCoins(5, false);
  EXPECT_FLOAT_EQ(BarLength(g), 0.1f) << "five coins: at once";
  g.Run(0.25);
  g.game->AddCoins(10, false);
  // The balance is already 15, but the bar still stands at 5/50 and travels to 15/50 = 0.3 over
  // the next frames, so its length must not be read as the balance during that time.
  EXPECT_FLOAT_EQ(BarLength(g), 0.1f) << "ten coins: animated";
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarGain);
  g.Run(0.3);
  EXPECT_GT(BarLength(g), 0.1f);
  EXPECT_LT(BarLength(g), 0.3f);
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarGain);
  g.Run(0.35);
  EXPECT_FLOAT_EQ(BarLength(g), 0.3f);
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarYellow);
  g.game->AddCoins(100, false);
  g.Run(0.7);
  EXPECT_FLOAT_EQ(BarLength(g), 1.f) << "the bar never passes its length";
  EXPECT_EQ(BarColor(g), g.game->m_colorFullBarFull);
}

TEST_F(CoinsTest, PaymentsAboveTheBalanceAreRefused) {
  Balance(50);
  g.game->SpendCoins(60);
  EXPECT_EQ(g.game->m_currentHits, 50);
  EXPECT_EQ(g.game->m_currentPurchaseCount, 0) << "the ladder stays";
  g.game->SpendCoins(50);
  EXPECT_EQ(g.game->m_currentHits, 0);
  EXPECT_EQ(g.game->m_currentPurchaseCount, 1);
  // SpendCoins moved the ladder on, so the text shows the second price.
  EXPECT_EQ(g.game->m_textHit->text, "0/" + std::to_string(g.game->m_listPrices[1]));
  EXPECT_EQ(BarColor(g), g.game->m_colorCOinYellow);

  const int32_t price = g.game->GetCurrentShopPrice();
  // One coin short must refuse both ways of buying and leave balance and ownership untouched; the
  // exact price is enough.
  Balance(price - 1);
  EXPECT_FALSE(g.game->PurchaseItem());
  EXPECT_FALSE(g.game->ConfirmBirdPurchase(9));
  EXPECT_EQ(g.game->m_currentHits, price - 1);
  EXPECT_EQ(g.prefs().GetInt("birdbought9"), 0);
  Balance(price);
  EXPECT_TRUE(g.game->PurchaseItem());
  EXPECT_EQ(g.game->m_currentHits, 0);
  EXPECT_EQ(g.game->m_currentPurchaseCount, 1) << "a plain purchase leaves the ladder";
}

TEST_F(CoinsTest, OnlyOwnedBallsCanBeSelected) {
  // Ball 7 is not owned yet, so the selection stays at 0, in the field and in the preferences.
  // BuyBird then both marks it as owned and selects it.
  g.game->UseBird(7);
  EXPECT_EQ(g.game->GetCurrentSelectedBird(), 0);
  EXPECT_EQ(g.prefs().GetInt("currentBird"), 0);
  g.game->BuyBird(7);
  EXPECT_EQ(g.game->GetCurrentSelectedBird(), 7);
  EXPECT_EQ(g.prefs().GetInt("currentBird"), 7);
  EXPECT_EQ(g.prefs().GetInt("birdbought7"), 1);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::SHOP);
  auto* title = g.game->m_objTitleBall;
  int shown = 0;
  for (rv::GameObject* c : title->children()) shown += c->activeSelf();
  EXPECT_EQ(shown, 1);
  // The title's children are indexed by ball number, so exactly the selected one may be active.
  EXPECT_TRUE(title->children()[7]->activeSelf());
}

TEST_F(CoinsTest, TheFixedPriceBallIsPaidOnce) {
  Balance(300);
  g.game->BuyBall(2);
  g.game->BuyBall(2);
  // 300 less one payment of 250; the second call finds the ball owned and charges nothing. The
  // "50/50" below shows that this purchase does not move the price ladder.
  EXPECT_EQ(g.game->m_currentHits, 50);
  EXPECT_EQ(g.prefs().GetInt("ballbought2"), 1);
  EXPECT_EQ(g.game->m_textHit2->text, "50/50");
  g.game->BuyBall(3);
  EXPECT_EQ(g.game->m_currentHits, 50) << "below 250 nothing is bought";
  EXPECT_FALSE(g.prefs().HasKey("ballbought3"));
}

TEST_F(CoinsTest, ARunEndingAtThePriceAnnouncesTheGiftAndOpensTheUnlock) {
  Balance(50);
  DieAndWait();
  EXPECT_TRUE(g.game->m_isUnlocking);
  EXPECT_TRUE(g.game->m_objectReadyUnlock->activeSelf());
  EXPECT_FALSE(g.game->m_rootMain->activeSelf());
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
  // The gift notice stays up for about two seconds before the unlock state replaces it.
  g.Run(2.05);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::UNLOCK);
  EXPECT_FALSE(g.game->m_objectReadyUnlock->activeSelf());
  EXPECT_EQ(g.mode().Count("setup"), 2) << "the run set-up and the unlock's";
}

TEST_F(CoinsTest, UnlockingStopsForGoodAfterTheLastBall) {
  const int32_t types = g.game->BallTypeCount();
  ASSERT_EQ(types, 49);
  // Ball 0 needs no purchase, so 48 purchases complete the 49 types. A count of 47 leaves one
  // missing and still triggers the unlock; 48 must stop it, even with the same 100000 coins.
  g.prefs().SetInt("currentPurchaseCount", types - 2);
  Balance(100000);
  DieAndWait();
  EXPECT_TRUE(g.game->m_isUnlocking) << "one ball is still missing";
  g.game->ShowTitleScreen();

  g.prefs().SetInt("currentPurchaseCount", types - 1);
  g.game->StartGame();
  DieAndWait();
  EXPECT_FALSE(g.game->m_isUnlocking);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  EXPECT_EQ(g.game->m_currentHits, 100000);
}

TEST_F(CoinsTest, TheUnlockScreenOffersAMissingBallAndRefusesAPriceAboveTheBalance) {
  ZUnlockManager* u = ZUnlockManager::Instance();
  for (int i = 0; i < 49; ++i)
    if (i != 12 && i != 30) g.prefs().SetInt("birdbought" + std::to_string(i), 1);
  Balance(10);
  g.game->UnlockNewItem();
  // Balls 12 and 30 are the two left unowned, so the random choice can fall on either but on
  // nothing else.
  EXPECT_TRUE(u->m_itemId == 12 || u->m_itemId == 30);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::SHOP);
  EXPECT_TRUE(u->m_rootUnlock->activeSelf());
  EXPECT_EQ(u->m_textUnlockText->text, "50 FLIPS");
  auto* button = u->m_objectPanindaButton->GetComponent<rv::Button>();
  EXPECT_FALSE(button->interactable()) << "10 coins cannot pay 50";
  // Called directly, past the disabled button: the method has to check the balance itself.
  u->UnlockBirdAnim();
  EXPECT_EQ(g.game->m_currentHits, 10);
  EXPECT_EQ(g.prefs().GetInt("birdbought" + std::to_string(u->m_itemId)), 0);

  Balance(50);
  g.game->UnlockNewItem();
  EXPECT_TRUE(button->interactable());
  // Read again because the second offer may be the other missing ball.
  const int32_t item = u->m_itemId;
  u->UnlockBirdAnim();
  // Payment, ownership and the ladder step are saved at once, before the animation runs, so
  // leaving midway loses nothing.
  EXPECT_EQ(g.game->m_currentHits, 0);
  EXPECT_EQ(g.prefs().GetInt("birdbought" + std::to_string(item)), 1);
  EXPECT_EQ(g.prefs().GetInt("currentPurchaseCount"), 1);
  EXPECT_TRUE(u->m_rootUnlockObject->children()[static_cast<size_t>(item)]->activeSelf());
  g.Run(1.6);
  EXPECT_EQ(u->m_textPaninda->text, "UNLOCKED!");
  g.Run(3.1);
  EXPECT_TRUE(u->m_objectUnlockPlayButton->activeSelf());
  u->PlayFromUnlock();
  EXPECT_EQ(g.prefs().GetInt("currentBird"), item);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
}

TEST_F(CoinsTest, WithEveryBallOwnedTheRandomUnlockOffersNothing) {
  for (int i = 0; i < 49; ++i) g.prefs().SetInt("birdbought" + std::to_string(i), 1);
  Balance(500);
  const GAME_STATE before = g.game->m_eState;
  LogMark mark;
  g.game->UnlockNewItem();
  EXPECT_EQ(mark.Count("every ball is owned"), 1);
  // With no ball left to choose, the call must return before it changes the state, takes coins or
  // opens the screen.
  EXPECT_EQ(g.game->m_eState, before);
  EXPECT_EQ(g.game->m_currentHits, 500);
  EXPECT_FALSE(ZUnlockManager::Instance()->m_rootUnlock->activeSelf());
}

TEST_F(CoinsTest, OwningTheFifteenthBallUnlocksTheCollectionAchievement) {
  // Balls 0 to 13 make fourteen, so ball 20 is the fifteenth and brings exactly one more report
  // than before.
  for (int i = 0; i < 14; ++i) g.prefs().SetInt("birdbought" + std::to_string(i), 1);
  Balance(1000);
  const int before = Game::CountCalls("gameservices.report_progress achievement=");
  ASSERT_TRUE(g.game->ConfirmBirdPurchase(20));
  g.Frame();
  EXPECT_EQ(Game::CountCalls("gameservices.report_progress achievement="), before + 1);
  ASSERT_TRUE(g.game->ConfirmBirdPurchase(21));
  // Both confirmed purchases moved the ladder, unlike the plain PurchaseItem.
  EXPECT_EQ(g.game->m_currentPurchaseCount, 2);
  EXPECT_EQ(g.game->m_textHit2->text, g.game->m_textHit->text);
}

}  // namespace

// Coins written by another tool as a text or a real are still the player's coins: the title
// counts them and the next save stores them as a whole number, not 0 over them.
TEST(StoredCoins, ACountStoredAsTextOrRealIsReadAsItsNumber) {
  struct Case {
    const char* what;
    std::function<void(rv::PrefStore&)> store;
    int32_t coins;
  };
  const Case cases[] = {
      {"text", [](rv::PrefStore& p) { p.SetString("Hit", "130"); }, 130},
      {"real", [](rv::PrefStore& p) { p.SetFloat("Hit", 130.f); }, 130},
      {"not a number", [](rv::PrefStore& p) { p.SetString("Hit", "lots"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The preferences are filled by the case's function for this game, so the loaded balance comes
    // from the stored text or real.
    modetest::ModeGame g(2, c.store);
    EXPECT_EQ(g.game->GetCurrentCoins(), c.coins);
    EXPECT_EQ(g.game->m_textHit->text, std::to_string(c.coins) + "/50");
    g.game->AddCoins(1, false);
    // The fallback of -1 matches no expected value, so a missing key cannot pass. Text "130"
    // becomes 131, while "lots" counts as 0 and is saved as 1.
    EXPECT_EQ(g.engine.prefs().GetInt("Hit", -1), c.coins + 1);
  }
}
