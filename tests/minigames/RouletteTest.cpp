// The roulette of the ball shop in the real game scene: reached from the shop, paid once,
// stopped, slowed down and landed on a ball the player then owns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/Text.h"
#include "minigames/roulette/CasinoShop.h"
#include "scene/Scenes.h"
#include "shell/GameScene.h"
#include "shell/shop/ShopScene.h"
#include "tests/support/AnsweredGameScene.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScriptedRun.h"
#include "tests/support/Taps.h"

namespace {

std::string Owned(int item) { return "birdbought" + std::to_string(item); }

struct Roulette : ::testing::Test {
  rv::testing::TempDir dir;
  rv::Engine engine{rv::EngineDef{3}};
  GameScene* game = nullptr;
  CasinoShop* casino = nullptr;

  void Load(int coins, const std::vector<int>& owned = {}) {
    ASSERT_TRUE(engine.prefs().Open(dir.path));
    engine.prefs().SetInt("Hit", coins);
    for (int i : owned) engine.prefs().SetInt(Owned(i), 1);
    rv::testing::LoadAnsweredGameScene(engine, std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources");
    Frames(3);
    game = GameScene::instance;
    casino = CasinoShop::instance;
    ASSERT_NE(game, nullptr);
    ASSERT_NE(casino, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  void Tap(const std::string& name) { ASSERT_TRUE(rv::testing::TapNamed(engine, name)) << name << " is not on screen"; }
  void BackKey() {
    engine.input().Queue({rv::InputEvent::Type::BackKey, {}});
    Frames(1);
  }
  void OpenFromTheShop() {
    Tap("btn_shop");
    Frames(30);
    Tap("btn_roulette");
    ASSERT_TRUE(casino->IsOpen());
  }
  // Frames until the spin lands (at most `seconds`).
  bool WaitForTheWin(float seconds = 8.f) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && casino->m_itemToPurchase < 0; ++i) Frames(1);
    return casino->m_itemToPurchase >= 0;
  }
  rv::Button* SpinButton() const { return ShopScene::instance->m_buttonRoulette; }
  bool Shown(const rv::GameObject* o) const { return o && o->activeInHierarchy(); }
};

// The pause after each step of T further steps, as the spin takes them (the single-precision
// products decide the edges: with T = 25, 0.6 T is just above 15).
TEST(RouletteSpeed, StepsSlowDownAtTheirFractions) {
  struct Case {
    int target;
    std::vector<float> pauses;  // after steps 1 .. T-1
  };
  auto run = [](std::initializer_list<std::pair<int, float>> spans) {
    std::vector<float> v;
    for (auto [n, s] : spans) v.insert(v.end(), static_cast<size_t>(n), s);
    return v;
  };
  const Case cases[] = {
      {20, run({{11, 0.1f}, {2, 0.2f}, {4, 0.3f}, {2, 0.7f}})},
      {25, run({{15, 0.1f}, {2, 0.2f}, {5, 0.3f}, {2, 0.7f}})},
      {29, run({{17, 0.1f}, {3, 0.2f}, {6, 0.3f}, {2, 0.7f}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    float speed = CasinoShop::kFreeStep;
    for (int step = 1; step < c.target; ++step) {
      speed = CasinoShop::StepSeconds(step, c.target, speed);
      EXPECT_FLOAT_EQ(speed, c.pauses[static_cast<size_t>(step - 1)]) << "step " << step;
    }
  }
}

TEST_F(Roulette, ASpinPaysOnceLandsAfterItsStepsAndAcceptingOwnsAndSelectsTheBall) {
  Load(120);
  const int price = game->GetCurrentShopPrice();
  OpenFromTheShop();
  EXPECT_FALSE(ShopScene::instance->gameObject()->activeSelf()) << "the shop stays over the roulette";
  EXPECT_EQ(casino->m_textPrice->text, std::to_string(price) + " COINS");
  EXPECT_EQ(casino->m_listOfBottlesToIterate.size(), 48u);

  Tap("btn_roulette_start");
  EXPECT_TRUE(casino->IsSpinning());
  EXPECT_EQ(game->GetCurrentCoins(), 120 - price);
  EXPECT_EQ(game->m_currentPurchaseCount, 0) << "the ladder moves once the ball is taken";
  Frames(60);  // a second of free spin: one step every 0.1 s
  EXPECT_NEAR(casino->m_currentIndex, 10, 1);
  EXPECT_EQ(casino->m_speed, CasinoShop::kFreeStep);

  Tap("btn_roulette_stop");
  ASSERT_GE(casino->TARGET_INDEX, CasinoShop::kMinTarget);
  ASSERT_LE(casino->TARGET_INDEX, CasinoShop::kMaxTarget);
  casino->TARGET_INDEX = 20;  // the table of 20 steps
  std::vector<float> pauses;
  int lastStep = 0;
  for (int i = 0; i < 600 && casino->m_itemToPurchase < 0; ++i) {
    Frames(1);
    if (casino->m_iterator != lastStep && casino->m_iterator > 0) pauses.push_back(casino->m_speed);
    lastStep = casino->m_iterator;
  }
  ASSERT_GE(casino->m_itemToPurchase, 0) << "the spin never landed";
  ASSERT_EQ(pauses.size(), 19u);
  EXPECT_EQ(pauses[10], 0.1f);
  EXPECT_EQ(pauses[11], 0.2f);
  EXPECT_EQ(pauses[13], 0.3f);
  EXPECT_EQ(pauses[18], 0.7f);
  EXPECT_EQ(casino->TARGET_INDEX, 0);
  EXPECT_EQ(casino->m_iterator, 0);
  EXPECT_FALSE(casino->IsSpinning());
  EXPECT_TRUE(Shown(casino->m_casinoCam));

  const int won = casino->m_itemToPurchase;
  EXPECT_FALSE(game->IsBirdBought(won));
  // The large view shows the landed ball and only it.
  for (size_t i = 0; i < casino->m_casinoBottles->children().size(); ++i)
    EXPECT_EQ(casino->m_casinoBottles->children()[i]->activeSelf(), static_cast<int>(i) == won) << i;

  Tap("btn_roulette_accept");
  EXPECT_FALSE(casino->IsOpen());
  EXPECT_TRUE(ShopScene::instance->gameObject()->activeSelf()) << "not back in the shop";
  EXPECT_EQ(game->m_eState, GAME_STATE::SHOP);
  EXPECT_TRUE(game->IsBirdBought(won));
  EXPECT_EQ(game->GetCurrentSelectedBird(), won);
  EXPECT_EQ(game->GetCurrentCoins(), 120 - price) << "paid once";
  EXPECT_EQ(game->m_currentPurchaseCount, 1);
  // Stored as a purchase is, and shown.
  rv::PrefStore reread;
  ASSERT_TRUE(reread.Open(dir.path));
  EXPECT_EQ(reread.GetInt(Owned(won), 0), 1);
  EXPECT_EQ(reread.GetInt("currentBird", -1), won);
  EXPECT_EQ(reread.GetInt("currentPurchaseCount", 0), 1);
  EXPECT_EQ(reread.GetInt("Hit", 0), 120 - price);
  EXPECT_EQ(game->m_textHit->text, std::to_string(120 - price) + "/" + std::to_string(game->GetCurrentShopPrice()));
}

// Owned balls show in colour and turn; the ones the spin can land on are black and still,
// and the tile the spin passes lights up.
TEST_F(Roulette, OwnedBallsTurnInColourAndTheOthersWaitInBlack) {
  Load(100, {0, 5});
  OpenFromTheShop();
  auto colourOf = [&](int item) { return casino->m_objectBottles[static_cast<size_t>(item)]->GetComponent<rv::Image>()->color; };
  auto angleOf = [&](int item) { return casino->m_objectBottles[static_cast<size_t>(item)]->transform().localEulerAngles().z; };
  const float still = angleOf(3), turning = angleOf(5);
  Frames(30);
  EXPECT_EQ(colourOf(5), rv::Color::White());
  EXPECT_EQ(colourOf(3), rv::Color::Black());
  EXPECT_NE(angleOf(5), turning);
  EXPECT_EQ(angleOf(3), still);
  EXPECT_EQ(casino->m_listOfBottlesToIterate.size(), 47u);
  Tap("btn_roulette_start");
  Frames(3);
  int lit = 0;
  for (rv::Button* b : casino->m_listOfButtons) lit += b->graphic()->color == casino->m_colorSelected;
  EXPECT_EQ(lit, 1);
}

// Too few coins: the shop's SPIN cannot be pressed, the roulette does not open, and a start
// forced anyway is refused without touching the balance.
TEST_F(Roulette, TooFewCoinsCannotOpenOrStartIt) {
  Load(10);
  Tap("btn_shop");
  Frames(30);
  ASSERT_NE(SpinButton(), nullptr);
  EXPECT_FALSE(SpinButton()->interactable());
  Tap("btn_roulette");
  EXPECT_FALSE(casino->IsOpen());
  EXPECT_FALSE(casino->Open());

  casino->gameObject()->SetActive(true);
  casino->SetupScene(true, false);
  EXPECT_FALSE(casino->StartRoullete());
  EXPECT_EQ(game->GetCurrentCoins(), 10);
  EXPECT_FALSE(casino->IsSpinning());
  EXPECT_FALSE(casino->IsPaid());
  EXPECT_TRUE(Shown(casino->m_objectUnlockButton));
  EXPECT_FALSE(Shown(casino->m_objectStopButton));
}

TEST_F(Roulette, ASingleMissingBallIsWonAtOnce) {
  std::vector<int> owned;
  for (int i = 0; i < 49; ++i)
    if (i != 7) owned.push_back(i);
  Load(5000, owned);
  OpenFromTheShop();
  ASSERT_EQ(casino->m_listOfBottlesToIterate.size(), 1u);
  ASSERT_TRUE(casino->StartRoullete());
  EXPECT_EQ(casino->m_itemToPurchase, 7);
  EXPECT_FALSE(Shown(casino->m_objectStopButton));
  casino->Accept();
  EXPECT_TRUE(game->IsBirdBought(7));
  // Every ball owned now: the shop's SPIN cannot be pressed, and a roulette set up anyway
  // offers no start, its label still showing the price.
  EXPECT_FALSE(SpinButton()->interactable());
  casino->gameObject()->SetActive(true);
  casino->SetupScene(true, false);
  EXPECT_FALSE(Shown(casino->m_objectUnlockButton));
  EXPECT_EQ(casino->m_textPrice->text, std::to_string(game->GetCurrentShopPrice()) + " COINS");
  EXPECT_FALSE(casino->StartRoullete());
}

// The back key leaves the roulette, but never with a paid spin in the air: while it spins it
// waits, and with a ball won it keeps the ball. SPIN AGAIN spins on for nothing.
TEST_F(Roulette, BackKeyAndSpinAgainNeverLoseWhatWasPaid) {
  Load(200);
  OpenFromTheShop();
  BackKey();
  EXPECT_FALSE(casino->IsOpen()) << "an unpaid roulette closes";
  EXPECT_TRUE(ShopScene::instance->gameObject()->activeSelf());
  EXPECT_EQ(game->GetCurrentCoins(), 200);

  Tap("btn_roulette");
  Tap("btn_roulette_start");
  const int paid = game->GetCurrentCoins();
  BackKey();
  EXPECT_TRUE(casino->IsOpen());
  EXPECT_TRUE(casino->IsSpinning());
  Tap("btn_roulette_stop");
  ASSERT_TRUE(WaitForTheWin());
  const int first = casino->m_itemToPurchase;

  Tap("btn_roulette_reroll");
  EXPECT_TRUE(casino->IsSpinning());
  EXPECT_EQ(casino->m_itemToPurchase, -1);
  EXPECT_EQ(game->GetCurrentCoins(), paid) << "spinning again is free";
  EXPECT_FALSE(game->IsBirdBought(first));
  Tap("btn_roulette_stop");
  ASSERT_TRUE(WaitForTheWin());
  const int second = casino->m_itemToPurchase;

  BackKey();
  EXPECT_FALSE(casino->IsOpen());
  EXPECT_TRUE(game->IsBirdBought(second));
  EXPECT_EQ(game->GetCurrentSelectedBird(), second);
  EXPECT_EQ(game->GetCurrentCoins(), paid);
}

// A whole visit through the headless runner: open the shop, spin, stop, accept; then the
// coins are too few for a second spin, which is refused.
TEST(RouletteScenario, SpinStopAcceptThenASecondStartIsRefused) {
  rv::testing::TempDir dir;
  const std::string data = (dir / "d");
  std::filesystem::create_directories(data);
  {
    rv::PrefStore prefs;
    ASSERT_TRUE(prefs.Open(data));
    prefs.SetInt("Hit", 100);
    prefs.SetInt("PrivacyOk", 1);
    prefs.SetInt("PrivacyPolicy", 1);
    ASSERT_TRUE(prefs.Flush());
  }
  const nlohmann::json state = rv::testing::RunScripted(dir, data,
                                                        "10 tap btn_shop\n"
                                                        "60 tap btn_roulette\n"
                                                        "90 tap btn_roulette_start\n"
                                                        "150 tap btn_roulette_stop\n"
                                                        "600 tap btn_roulette_accept\n"
                                                        "650 tap btn_roulette\n"
                                                        "680 tap btn_roulette_start\n",
                                                        720);
  ASSERT_FALSE(state.is_null());
  EXPECT_EQ(state["game"]["coins"], 50);
  EXPECT_EQ(state["game"]["state"], "SHOP");
  EXPECT_FALSE(state["roulette"]["open"].get<bool>());
  EXPECT_FALSE(state["roulette"]["paid"].get<bool>());
  const int won = state["game"]["ball"];
  EXPECT_NE(won, 0);
  EXPECT_EQ(state["prefs"][Owned(won)], 1);
  EXPECT_EQ(state["prefs"]["currentBird"], won);
  EXPECT_EQ(state["prefs"]["currentPurchaseCount"], 1);
  EXPECT_EQ(state["prefs"]["Hit"], 50);
}

}  // namespace
