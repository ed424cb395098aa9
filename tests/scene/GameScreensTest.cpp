// The game's own screens as the game manager knows them: the home screen (the title's
// buttons), the shop and the pause screen, switched by their framework buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/ScreenRectOf.h"
#include "foundation/HomeScene.h"
#include "foundation/PauseScene.h"
#include "foundation/ZGameMgr.h"
#include "scene/Scenes.h"
#include "shell/GameScene.h"
#include "shell/shop/ShopScene.h"
#include "tests/support/RunBinary.h"
#include "ui/ZButton.h"

namespace {

struct GameScreens : ::testing::Test {
  rv::testing::TempDir dir;
  rv::Engine engine{rv::EngineDef{3}};
  ZGameMgr* mgr = nullptr;

  void SetUp() override {
    ASSERT_TRUE(engine.prefs().Open(dir.path));
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.prefs().SetInt("PrivacyPolicy", 1);
    engine.resources().SetRoots({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
    rv::ClipSynth::SynthesizeAll(engine.clips());
    rv::scene::RegisterScenes(engine);
    engine.LoadSceneNow(rv::scene::kGameScene);
    mgr = ZGameMgr::instance;
    ASSERT_NE(mgr, nullptr);
    Frames(3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  void Tap(const std::string& name) {
    const auto r = rv::ui::ScreenRectOfNamed(engine, name);
    ASSERT_TRUE(r) << name << " is not on screen";
    engine.input().Queue({rv::InputEvent::Type::PointerDown, r->Center()});
    Frames(1);
    engine.input().Queue({rv::InputEvent::Type::PointerUp, r->Center()});
    Frames(1);
  }
  bool Registered(const ZGameScene* s) const {
    const auto& l = mgr->m_listGameScenes;
    return s && std::find(l.begin(), l.end(), s) != l.end();
  }
  static bool Shown(const ZGameScene* s) { return s && s->gameObject()->activeSelf(); }
};

TEST_F(GameScreens, TheScreensAreRegisteredAndTheirButtonsSwitchThem) {
  ASSERT_TRUE(Registered(HomeScene::instance));
  ASSERT_TRUE(Registered(ShopScene::instance));
  ASSERT_TRUE(Registered(PauseScene::instance));
  EXPECT_EQ(HomeScene::instance->gameObject()->name(), "HomeScene");
  EXPECT_EQ(ShopScene::instance->gameObject()->name(), "ShopScene");
  EXPECT_EQ(PauseScene::instance->gameObject()->name(), "PauseScene");
  // Each framework button reports to the screen it sits on.
  EXPECT_EQ(engine.Find("btn_play")->GetComponent<ZButton>()->m_buttonRootScene, HomeScene::instance);
  EXPECT_TRUE(Shown(HomeScene::instance)) << "the title shows its buttons";
  EXPECT_FALSE(Shown(ShopScene::instance));
  EXPECT_FALSE(Shown(PauseScene::instance));

  Tap("btn_shop");
  EXPECT_TRUE(Shown(ShopScene::instance));
  EXPECT_FALSE(Shown(HomeScene::instance));
  EXPECT_EQ(GameScene::instance->m_eState, GAME_STATE::SHOP);
  Frames(30);
  Tap("btn_shop_close");
  EXPECT_FALSE(Shown(ShopScene::instance));
  EXPECT_TRUE(Shown(HomeScene::instance));

  Tap("btn_play");
  EXPECT_FALSE(Shown(HomeScene::instance));
  EXPECT_NE(GameScene::instance->m_eState, GAME_STATE::TITLE_SCREEN);
}

TEST_F(GameScreens, ThePauseScreenResumesThroughItsButton) {
  Tap("btn_play");
  Frames(30);
  engine.input().Queue({rv::InputEvent::Type::PointerDown, engine.input().playAreaPoint()});
  Frames(2);  // a shot is charging
  ASSERT_EQ(GameScene::instance->m_eState, GAME_STATE::SHOOT);
  engine.QueueApplicationPause(true);
  Frames(1);
  engine.QueueApplicationPause(false);
  engine.input().Queue({rv::InputEvent::Type::PointerUp, engine.input().playAreaPoint()});
  Frames(1);
  ASSERT_TRUE(mgr->isPause);
  EXPECT_TRUE(Shown(PauseScene::instance));
  EXPECT_EQ(engine.time().timeScale, 0.f);

  Tap("btn_play");
  EXPECT_FALSE(mgr->isPause);
  EXPECT_FALSE(Shown(PauseScene::instance));
  EXPECT_EQ(engine.time().timeScale, 1.f);
}

}  // namespace
