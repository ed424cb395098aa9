/*
 * Builds home, pause, results and shop screens on separate canvases and switches between them by
 * tapping their buttons through the input queue. A tap finds the button under its screen, presses
 * and releases it at its centre, and the screen's handler then asks the game manager for another
 * screen. The checks read only which screen objects are active. SetUp must register the screens
 * and run one frame before a test starts, and a screen has to be shown before its button is
 * tapped.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/HomeScene.h"
#include "foundation/PauseScene.h"
#include "foundation/ResultsScene.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZButton.h"
#include "services/OutsideServices.h"

namespace {

// Each screen is its own canvas; its buttons report to it by name, and it switches screens
// through the game manager.
struct ScreensTest : ::testing::Test {
  rv::Engine engine;
  ZGameMgr* mgr = nullptr;
  std::map<std::string, ZGameScene*> screens;

  template <class T>
  void AddScreen(const std::string& name, const std::vector<std::string>& buttons) {
    rv::Canvas* c = rv::ui::CreateCanvas(engine, name);
    T* s = c->gameObject()->AddComponent<T>();
    float y = 0;
    for (const std::string& b : buttons) {
      // The button is created under a label unique across screens, such as "btn_play@HomeScene",
      // and then renamed to plain "btn_play", the name Tap looks up and the screens react to.
      std::string label = b;
      label.append("@").append(name);
      rv::Button* btn = rv::ui::CreateButton(c->gameObject(), {std::move(label), {0.5f, 0.5f}, {0, y}, {200, 80}},
                                             rv::Color::White(), std::nullopt, b);
      btn->gameObject()->SetName(b);
      btn->gameObject()->AddComponent<ZButton>();
      // A step of 150 against a height of 80 keeps the buttons from overlapping, so a tap at one
      // centre cannot land on its neighbour.
      y += 150;
    }
    mgr->AddScene(s);
    screens[name] = s;
  }
  // Press and release go into separate frames. The ASSERT leaves only this helper when the button
  // is missing; the calling test carries on.
  void Tap(const std::string& screen, const std::string& button) {
    rv::GameObject* b = screens[screen]->gameObject()->FindChild(button);
    ASSERT_NE(b, nullptr);
    rv::Vec2 c = b->GetComponent<rv::RectTransform>()->ScreenRect().Center();
    engine.input().Queue({rv::InputEvent::Type::PointerDown, c});
    engine.Frame(1.f / 60);
    engine.input().Queue({rv::InputEvent::Type::PointerUp, c});
    engine.Frame(1.f / 60);
  }
  // The name must have been added in SetUp, since operator[] would insert a null pointer for an
  // unknown one.
  bool Shown(const std::string& name) { return screens[name]->gameObject()->activeSelf(); }

  void SetUp() override {
    rv::ui::CreateEventSystem(engine);
    mgr = engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>();
    mgr->m_services = &OutsideServices::Get();
    AddScreen<HomeScene>("HomeScene", {"btn_play", "btn_shop"});
    AddScreen<PauseScene>("PauseScene", {"btn_play"});
    AddScreen<ResultsScene>("ResultsScene", {"btn_play"});
    rv::Canvas* shop = rv::ui::CreateCanvas(engine, "ShopScene");
    struct Shop : ZGameScene {
      void OnButtonUp(ZButton*) override {}
      void OnButtonDown(ZButton*) override {}
    };
    screens["ShopScene"] = shop->gameObject()->AddComponent<Shop>();
    mgr->AddScene(screens["ShopScene"]);
    engine.Frame(1.f / 60);  // start: every screen not named "GameScene" is hidden
  }
};

TEST_F(ScreensTest, ButtonsSwitchScreensByName) {
  for (const char* s : {"HomeScene", "PauseScene", "ResultsScene", "ShopScene"}) EXPECT_FALSE(Shown(s)) << s;
  EXPECT_NE(HomeScene::instance, nullptr);

  mgr->ShowScene("ResultsScene");
  Tap("ResultsScene", "btn_play");
  EXPECT_TRUE(Shown("HomeScene"));
  EXPECT_FALSE(Shown("ResultsScene"));

  Tap("HomeScene", "btn_shop");
  EXPECT_TRUE(Shown("ShopScene"));
  EXPECT_FALSE(Shown("HomeScene"));

  // The shop tap hid the home screen, so it has to be shown again before its other button can be
  // pressed.
  mgr->ShowScene("HomeScene");
  Tap("HomeScene", "btn_play");  // to the game screen: no registered screen is named so
  for (const char* s : {"HomeScene", "PauseScene", "ResultsScene", "ShopScene"}) EXPECT_FALSE(Shown(s)) << s;

  mgr->ShowScene("PauseScene");
  Tap("PauseScene", "btn_play");
  EXPECT_FALSE(Shown("PauseScene"));
}

}  // namespace
