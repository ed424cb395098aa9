// The game's own screens as the game manager knows them: the home screen (the title's
// buttons), the shop and the pause screen, switched by their framework buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/Text.h"
#include "foundation/HomeScene.h"
#include "foundation/PauseScene.h"
#include "foundation/ResultsScene.h"
#include "foundation/ZButton.h"
#include "foundation/ZGameMgr.h"
#include "scene/Scenes.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "shell/LevelStepper.h"
#include "shell/ZUnlockManager.h"
#include "shell/shop/ShopScene.h"
#include "tests/support/AnsweredGameScene.h"
#include "tests/support/RunBinary.h"
#include "tests/support/Taps.h"

namespace {

struct GameScreens : ::testing::Test {
  rv::testing::TempDir dir;
  rv::Engine engine{rv::EngineDef{3}};
  ZGameMgr* mgr = nullptr;

  void SetUp() override {
    ASSERT_TRUE(engine.prefs().Open(dir.path));
    rv::testing::LoadAnsweredGameScene(engine, std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources");
    mgr = ZGameMgr::instance;
    ASSERT_NE(mgr, nullptr);
    Frames(3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  void Tap(const std::string& name) { ASSERT_TRUE(rv::testing::TapNamed(engine, name)) << name << " is not on screen"; }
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
  // One results screen for the one-miss modes' card and one per timed mode's card.
  int results = 0;
  for (ZGameScene* sc : mgr->m_listGameScenes)
    if (dynamic_cast<ResultsScene*>(sc)) {
      ++results;
      EXPECT_EQ(sc->gameObject()->name(), "ResultsScene");
      EXPECT_FALSE(Shown(sc));
    }
  EXPECT_EQ(results, 3);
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

// Every way between the title, a run, the shop and the pause goes through the manager's
// screens: at each stop exactly the screen of that place is shown (a run shows none).
TEST_F(GameScreens, EachPlaceShowsItsOwnScreenOnly) {
  auto only = [this](const ZGameScene* want) {
    for (const ZGameScene* sc : mgr->m_listGameScenes)
      EXPECT_EQ(Shown(sc), sc == want) << sc->gameObject()->name() << " shown: " << Shown(sc);
  };
  auto back = [this] {
    engine.input().Queue({rv::InputEvent::Type::BackKey, {}});
    Frames(2);
  };
  only(HomeScene::instance);
  Tap("btn_play");
  only(nullptr);
  GameScene::instance->ShowShop(true);  // as a reward offer opens it from a run
  Frames(30);
  only(ShopScene::instance);
  back();
  only(HomeScene::instance);
  Tap("btn_play");
  Frames(2);
  Tap("btn_pause");
  only(PauseScene::instance);
  back();
  only(HomeScene::instance);
  EXPECT_FALSE(mgr->isPause);
}

// The panels over the title are the manager's screens too: each opens over the home screen,
// which stays, its buttons report to it, and the back key closes it first, back to the bare
// title (never quitting the game); its close button closes it through the manager as well.
TEST_F(GameScreens, ThePanelsAreScreensOverTheTitleAndTheBackKeyClosesEachFirst) {
  auto panel = [this](std::string_view name) -> ZGameScene* {
    for (ZGameScene* sc : mgr->m_listGameScenes)
      if (sc->gameObject()->name() == name) return sc;
    return nullptr;
  };
  auto back = [this] {
    engine.input().Queue({rv::InputEvent::Type::BackKey, {}});
    Frames(40);  // the games panel slides out
  };
  struct Case {
    const char* open;
    const char* screen;
    const char* close;
  };
  const Case cases[] = {
      {"btn_modes", "ModeSelectScene", "btn_modes_close"},
      {"btn_credits", "CreditsScene", "btn_credits_close"},
      {"btn_settings", "SettingsScene", "btn_settings_close"},
      {"btn_tuvocade", "GamesScene", "btn_tuvocade_close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    ZGameScene* p = panel(c.screen);
    ASSERT_NE(p, nullptr) << "registered";
    EXPECT_TRUE(p->IsPanel());
    for (bool byBack : {true, false}) {
      Tap(c.open);
      Frames(40);  // the games panel slides in
      EXPECT_TRUE(Shown(p));
      EXPECT_TRUE(Shown(HomeScene::instance)) << "a panel opens over the title";
      rv::GameObject* close = engine.Find(c.close);
      ASSERT_NE(close, nullptr);
      EXPECT_EQ(close->GetComponent<ZButton>()->m_buttonRootScene, p);
      if (byBack) {
        back();
      } else {
        Tap(c.close);
        Frames(40);
      }
      EXPECT_FALSE(Shown(p)) << (byBack ? "the back key" : "its close button");
      EXPECT_TRUE(Shown(HomeScene::instance));
      EXPECT_TRUE(GameScene::instance->m_objTitleGroup->activeSelf());
      EXPECT_FALSE(engine.quitRequested());
    }
  }

  // The privacy question, asked again when a run is started before it was answered.
  ZGameScene* privacy = panel("PrivacyScene");
  ASSERT_NE(privacy, nullptr);
  EXPECT_TRUE(privacy->IsPanel());
  engine.prefs().DeleteKey("PrivacyOk");
  Tap("btn_play");
  EXPECT_TRUE(Shown(privacy));
  EXPECT_TRUE(Shown(HomeScene::instance));
  back();
  EXPECT_FALSE(Shown(privacy)) << "put off, not answered";
  EXPECT_TRUE(Shown(HomeScene::instance)) << "PLAY is there to ask again";
  EXPECT_TRUE(GameScene::instance->m_objTitleGroup->activeSelf());
  EXPECT_FALSE(engine.quitRequested());

  // The random unlock: the back key is its close button, which goes on to the shop.
  ZGameScene* unlock = panel("UnlockScene");
  ASSERT_NE(unlock, nullptr);
  GameScene::instance->m_currentHits = 500;
  GameScene::instance->UnlockNewItem();
  Frames(2);
  EXPECT_TRUE(Shown(unlock));
  back();
  EXPECT_FALSE(Shown(unlock));
  EXPECT_TRUE(Shown(ShopScene::instance));
  EXPECT_FALSE(engine.quitRequested());
}

// The title after a run is framed as at start, and the arena's banners dress it only: in a
// run they would hang under the score and the coins.
TEST_F(GameScreens, TheTitleAfterARunIsFramedAsTheTitleWithItsBanners) {
  GameScene* game = GameScene::instance;
  rv::GameObject* banners = engine.FindIncludingInactive("Banners");
  ASSERT_NE(banners, nullptr);
  EXPECT_TRUE(banners->activeSelf());
  Tap("btn_play");
  Frames(2);
  EXPECT_FALSE(banners->activeSelf());
  rv::Camera* cam = rv::Camera::main();
  ASSERT_NE(cam, nullptr);
  cam->transform().SetLocalPosition({40, 20, -10});  // as a run's framing leaves it
  game->ShowTitleScreen();
  Frames(1);
  EXPECT_TRUE(banners->activeSelf());
  const rv::Vec3 at = cam->transform().localPosition();
  EXPECT_FLOAT_EQ(at.x, game->TitleCamera().Position.x);
  EXPECT_FLOAT_EQ(at.y, game->TitleCamera().Position.y);
  EXPECT_FLOAT_EQ(cam->orthographicSize, game->TitleCamera().CameraSize);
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

// The level mode's buttons by the level: back down to level 1, forward up to the highest
// level reached, only while the run waits for its first shot.
TEST_F(GameScreens, TheLevelModeStepsThroughLevelsAlreadyPassed) {
  GameScene* game = GameScene::instance;
  ASSERT_TRUE(game->IsLevelBased()) << "mode 0 is the level mode";
  game->m_scriptGamesceneInstance->UpdateScore(3, true);  // levels 1 and 2 passed
  auto shown = [this](const char* name) { return rv::ui::ScreenRectOfNamed(engine, name).has_value(); };
  Frames(1);
  EXPECT_FALSE(shown("btn_level_prev")) << "not on the title";
  Tap("btn_play");
  Frames(1);
  ASSERT_EQ(game->GetLevel(), 3);
  EXPECT_TRUE(shown("btn_level_prev"));
  EXPECT_FALSE(shown("btn_level_next")) << "level 3 is the highest reached";
  struct Step {
    const char* button;
    int level;
    bool prev, next;
  };
  for (const Step& s : {Step{"btn_level_prev", 2, true, true}, Step{"btn_level_prev", 1, false, true},
                        Step{"btn_level_next", 2, true, true}, Step{"btn_level_next", 3, true, false}}) {
    SCOPED_TRACE(s.button);
    Tap(s.button);
    Frames(1);
    EXPECT_EQ(game->GetLevel(), s.level);
    EXPECT_EQ(shown("btn_level_prev"), s.prev);
    EXPECT_EQ(shown("btn_level_next"), s.next);
  }
  game->NextLevel();  // the stepper never offers this: past the highest level reached
  EXPECT_EQ(engine.prefs().GetInt(LevelStepper::ReachedKey(game->m_scriptGamesceneInstance->GameName)), 3);
  Frames(1);
  EXPECT_EQ(engine.prefs().GetInt(LevelStepper::ReachedKey(game->m_scriptGamesceneInstance->GameName)), 4)
      << "a level reached is recorded";
  engine.input().Queue({rv::InputEvent::Type::PointerDown, engine.input().playAreaPoint()});
  Frames(2);
  EXPECT_FALSE(shown("btn_level_prev")) << "hidden once a shot is charged";
}

// The random unlock's manager outlives the scene: the start-up scene finds it holding nothing
// of the game scene before, and the game scene built after it hands it its own again.
TEST_F(GameScreens, TheUnlockManagerLetsGoOfTheSceneItWasBuiltIn) {
  ZUnlockManager* u = ZUnlockManager::Instance();
  EXPECT_EQ(u->m_wallet, static_cast<BallWallet*>(GameScene::instance));
  GameScene::instance->m_currentHits = 500;
  GameScene::instance->UnlockNewItem();
  u->UnlockBirdAnim();
  Frames(100);  // the item has grown; the step that shows the play button waits 3 s more
  ASSERT_EQ(u->m_textPaninda->text, "UNLOCKED!");
  engine.LoadScene(rv::scene::kSplashScene);
  Frames(1);
  ASSERT_EQ(GameScene::instance, nullptr);
  EXPECT_EQ(ZUnlockManager::Instance(), u);
  EXPECT_EQ(u->m_wallet, nullptr);
  EXPECT_EQ(u->m_host, nullptr);
  EXPECT_EQ(u->m_rootUnlock, nullptr);
  EXPECT_EQ(u->m_objectUnlockPlayButton, nullptr);
  EXPECT_EQ(u->m_textPaninda, nullptr);
  Frames(240);  // the start-up scene loads the game scene; the pending step has run
  ASSERT_NE(GameScene::instance, nullptr);
  EXPECT_EQ(u->m_wallet, static_cast<BallWallet*>(GameScene::instance));
  EXPECT_EQ(u->m_host, static_cast<ShopHost*>(GameScene::instance));
}

}  // namespace
