// The battery game in the real game scene, headless: its release rule, labels, the win and
// miss steps, the keeper's keys, the way in from the games panel and the way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/Text.h"
#include "foundation/HomeScene.h"
#include "foundation/ZGameMgr.h"
#include "minigames/MiniGameScene.h"
#include "minigames/battery/Cake.h"
#include "minigames/battery/RVGameScene.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGameCatalogue.h"
#include "scene/minigames/MiniGamesScene.h"
#include "services/TuvoCadeBtn.h"
#include "services/ZTuvoCade.h"
#include "shell/GameScene.h"
#include "tests/support/AnsweredGameScene.h"
#include "tests/support/RunBinary.h"

namespace {

std::filesystem::path SourceResources() { return std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"; }

// Each test gets a preference folder and an engine of its own, so stored levels, tries and coins
// cannot leak between tests. The folder is declared before the engine because members are
// destroyed in reverse order: the engine goes first, while its folder still exists.
struct Battery : ::testing::Test {
  rv::testing::TempDir dir;
  rv::Engine engine{rv::EngineDef{3}};
  RVGameScene* game = nullptr;

  void SetUp() override { Start(SourceResources()); }
  // The preferences are opened before the scene loads, so the scene starts from this test's
  // folder. The battery screen is looked up with inactive objects included, since it is hidden
  // until opened. A failed assertion here is fatal to SetUp, and gtest then skips the test body,
  // so no test runs with a null `game`. With `open` false the title stays in front.
  void Start(const std::filesystem::path& resources, bool open = true) {
    ASSERT_TRUE(engine.prefs().Open(dir.path));
    rv::testing::LoadAnsweredGameScene(engine, resources);
    Frames(2);
    rv::GameObject* screen = engine.FindIncludingInactive("RVGameScene");
    ASSERT_NE(screen, nullptr);
    game = screen->GetComponent<RVGameScene>();
    ASSERT_NE(game, nullptr);
    if (open) {
      ASSERT_TRUE(rv::scene::minigames::OpenMiniGame(engine, "battery", std::nullopt));
      Frames(1);
    }
  }
  // The step is fixed, so waits can be read as time: 60 frames are one second of game time at
  // normal time scale.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  // Press and release go into separate frames, both at the centre measured before the press. A
  // failed assertion leaves only this helper; the calling test runs on with the failure recorded.
  void Tap(const std::string& name) {
    const auto r = rv::ui::ScreenRectOfNamed(engine, name);
    ASSERT_TRUE(r) << name << " is not on screen";
    engine.input().Queue({rv::InputEvent::Type::PointerDown, r->Center()});
    Frames(1);
    engine.input().Queue({rv::InputEvent::Type::PointerUp, r->Center()});
    Frames(1);
  }
  // A level of the given numbers, set up as the table would give it.
  void Level(int32_t target, int32_t range, int32_t max, float speed = 2.f) {
    // Overwrites the table entry of the current level and sets it up again, so labels, target and
    // gauge come through the normal setup path. `at` throws if the current level is already past
    // the table.
    RVLevelData l;
    l.target = target;
    l.range = range;
    l.max = max;
    l.speed = speed;
    game->m_listLevelData.at(static_cast<size_t>(game->m_currentLevel)) = l;
    game->SetupLevel();
  }
  // A press, the gauge at `scale`, the release.
  int32_t ReleaseAt(float scale) {
    // No frame runs between press and release, so the gauge cannot grow and the value depends on
    // `scale` alone. A scale of 2 is a full gauge: with max 100, scale 1 gives 50.
    game->ExpandGraph();
    game->m_objectDefault->transform().SetLocalScale({scale, RVGameScene::kGaugeHeight, 1.f});
    game->StopGraph();
    return game->CurrentValue();
  }
  std::string Shown(const rv::Text* t) const { return t && t->gameObject()->activeInHierarchy() ? t->text : "<hidden>"; }
};

TEST_F(Battery, TheReleaseValueWinsInsideTheRangeAndItsEdges) {
  // The scales sit just beside the edges of 45-55 and show that the fraction is dropped. 0.905 / 2
  // * 100 = 45.25 gives 45 and wins; 1.115 gives 55.75, so 55, and still wins; 1.125 gives 56.25,
  // so 56, and misses; 0.885 gives 44.25, so 44, and misses.
  struct Case {
    float scale;
    int32_t value;
    bool win;
  } cases[] = {{0.905f, 45, true}, {1.115f, 55, true}, {1.125f, 56, false}, {0.885f, 44, false}};
  for (const Case& c : cases) {
    Level(50, 5, 100);
    EXPECT_EQ(game->m_textTarget->text, "45-55");
    EXPECT_EQ(ReleaseAt(c.scale), c.value) << c.scale;
    EXPECT_EQ(game->m_isSuccess, c.win) << c.scale;
    EXPECT_EQ(game->m_textPerfect->text, c.win ? "PERFECT!" : "FAIL!");
    EXPECT_EQ(game->m_textScore->text, std::to_string(c.value));
    // A win stays in HOLD until the battery swap has set up the next level; only a miss goes to
    // RESULTS.
    EXPECT_EQ(game->m_eState, c.win ? RVGAME_STATE::HOLD : RVGAME_STATE::RESULTS);
    game->m_currentLevel = 1;  // each case on the same stored level
  }
}

TEST_F(Battery, RangeZeroOrBelowWinsOnlyTheExactTarget) {
  // A negative range must act like zero: the label shows the bare target instead of a reversed
  // span, and the neighbours 49 and 51 miss.
  for (int32_t range : {0, -3}) {
    Level(50, range, 100);
    EXPECT_EQ(game->m_textTarget->text, "50");
    EXPECT_FALSE(game->InRange(49));
    EXPECT_FALSE(game->InRange(51));
    EXPECT_EQ(ReleaseAt(1.0f), 50);
    EXPECT_TRUE(game->m_isSuccess);
  }
}

TEST_F(Battery, TheTriesLabelShowsFromTheEleventhMiss) {
  EXPECT_EQ(RVGameScene::TriesText(10), "");
  EXPECT_EQ(RVGameScene::TriesText(11), "TRIES 11");
  // Starting from nine misses, the next one is the tenth, the last count that shows no label.
  // Calling SetupLevel directly stands in for the wait and the tap that normally follow a miss.
  game->m_currentAttempts = 9;
  Level(50, 5, 100);
  ReleaseAt(0.2f);  // the tenth miss
  EXPECT_EQ(engine.prefs().GetInt("Tries", 0), 10);
  game->SetupLevel();
  EXPECT_EQ(game->m_textTries->text, "");
  ReleaseAt(0.2f);
  game->SetupLevel();
  EXPECT_EQ(game->m_textTries->text, "TRIES 11");
}

TEST_F(Battery, AFullGaugeStaysAtMaxAndAReleaseBeforeAPressDoesNothing) {
  // Speed is the number of seconds the gauge takes to fill, so here it is full after 60 frames.
  // The odd maximum 73 tells the level's own maximum apart from a fixed 100.
  Level(50, 5, 73, 1.f);
  game->StopGraph();
  EXPECT_EQ(game->m_eState, RVGAME_STATE::IDLE);
  EXPECT_EQ(game->m_textPerfect->text, "");
  game->ExpandGraph();
  // At 1.5 s the gauge is half a second past full. The further second below shows that it neither
  // overshoots nor turns back.
  Frames(60 + 30);
  EXPECT_EQ(game->CurrentValue(), 73);
  Frames(60);
  EXPECT_EQ(game->CurrentValue(), 73);
  game->StopGraph();
  EXPECT_EQ(game->m_textScore->text, "73");
  EXPECT_EQ(game->m_eState, RVGAME_STATE::RESULTS);
}

// Every win advanced the level, a video finished during the swap after a win too.
TEST_F(Battery, AVideoFinishedAfterAWinSkipsNoFurtherLevel) {
  // The stored level is a zero-based index. The win itself moves it to `before + 1`, and the video
  // that completes afterwards must leave it there.
  const int32_t before = game->m_currentLevel;
  Level(50, 5, 100);
  ReleaseAt(1.f);
  ASSERT_TRUE(game->m_isSuccess);
  game->DidCompleteRewardedVideo();
  EXPECT_EQ(game->m_currentLevel, before + 1);
  EXPECT_EQ(engine.prefs().GetInt("Level", -1), before + 1);
  // After a miss a video skips the level, once.
  Frames(4 * 60);
  ASSERT_FALSE(game->m_isSuccess);
  // Four seconds were enough for the swap to end and clear the success flag. This release, at 5%
  // of the next level's own maximum, is the miss that allows a skip. The first video moves the
  // index to `before + 2` and resets the tries; the second finds nothing left to skip.
  ReleaseAt(0.1f);
  ASSERT_EQ(game->m_eState, RVGAME_STATE::RESULTS);
  game->DidCompleteRewardedVideo();
  game->DidCompleteRewardedVideo();
  EXPECT_EQ(game->m_currentLevel, before + 2);
  EXPECT_EQ(engine.prefs().GetInt("Tries", -1), 0);
}

TEST_F(Battery, AWinSwapsTheBatteryAndSetsUpTheNextLevel) {
  const int32_t start = game->m_currentLevel;
  const int32_t coins = engine.prefs().GetInt("Hit", 0);
  // Taken as a copy from the real table, to compare with what the swap sets up. Level() below
  // replaces only the entry at `start`, so this one is untouched.
  const RVLevelData next = game->LevelAt(start + 1);
  Level(50, 5, 100);
  ReleaseAt(1.f);
  EXPECT_EQ(engine.prefs().GetInt("Hit", 0), coins + 1);  // the shared balance
  EXPECT_EQ(game->m_keeper.GetScore(), 1);
  Frames(70);  // the swap starts after 1 s
  // During the swap the label still names the level just won, counted from one; afterwards it
  // names the next. From index 1 that is "LEVEL 2", then "Level 3".
  EXPECT_EQ(game->m_textLevel->text, "LEVEL " + std::to_string(start + 1));
  // With the 70 frames above this makes 200, about 3.3 s after the release, by when the swap must
  // be over and the battery back at x 0.
  Frames(2 * 60 + 10);
  EXPECT_EQ(game->m_eState, RVGAME_STATE::IDLE);
  EXPECT_FALSE(game->m_isSuccess);
  EXPECT_EQ(game->m_textLevel->text, "Level " + std::to_string(start + 2));
  EXPECT_EQ(game->m_currentTarget, next.target);
  EXPECT_EQ(game->m_textMax->text, "Max " + std::to_string(next.max));
  EXPECT_EQ(game->m_textDescription->text, "HOLD AND RELEASE");
  EXPECT_FLOAT_EQ(game->m_objectBattery->transform().localPosition().x, 0.f);
}

// Winning the last level once left an index past the end of the table.
TEST_F(Battery, PastTheLastLevelBonusLevelsFollow) {
  const auto n = static_cast<int32_t>(game->m_listLevelData.size());
  game->m_currentLevel = n - 1;
  game->SetupLevel();
  // This turns the gauge formula round: value = scale / 2 * max, so scale = target * 2 / max. The
  // extra 0.001 adds only 0.05 to the value at max 100, enough to keep rounding from dropping it
  // to target - 1.
  ReleaseAt(static_cast<float>(game->m_currentTarget) * 2.f / static_cast<float>(game->m_currentMax) + 0.001f);
  ASSERT_TRUE(game->m_isSuccess);
  EXPECT_EQ(engine.prefs().GetInt("Level", 0), n);
  Frames(70);
  EXPECT_EQ(game->m_textLevel->text, "ALL LEVELS CLEARED");
  Frames(2 * 60 + 10);
  EXPECT_EQ(game->m_textLevel->text, "Level " + std::to_string(n + 1));
  // Indices from `n` on have no table entry, so LevelAt must supply the level itself. The window
  // may not reach below 0, and its upper edge stays under max, or holding until the gauge is full
  // would win.
  for (int32_t i = n; i < n + 40; ++i) {
    const RVLevelData l = game->LevelAt(i);
    EXPECT_GE(l.target - std::max(l.range, 0), 0) << i;
    EXPECT_LT(l.target + std::max(l.range, 0), l.max) << i;
    EXPECT_EQ(l.target, game->LevelAt(i).target);  // the same on every retry
  }
}

TEST_F(Battery, AMissWaitsForATapAndTheRunEndCardRetriesOrGoesHome) {
  Level(50, 5, 100);
  // Scale 0.3 gives 15, far below 45. The card and the tap prompt are looked for after 65 frames,
  // just over a second later.
  ReleaseAt(0.3f);
  EXPECT_EQ(game->m_keeper.State(), GAME_STATE::RESULTS);
  Frames(65);
  EXPECT_EQ(game->m_textDescription->text, "TAP TO CONTINUE");
  ASSERT_TRUE(game->m_rootRunEnd->activeInHierarchy());
  EXPECT_EQ(game->m_textRunScore->text, "SCORE 0");
  Tap("btn_minigame_retry");
  EXPECT_EQ(game->m_eState, RVGAME_STATE::IDLE);
  EXPECT_FALSE(game->m_rootRunEnd->activeInHierarchy());
  // A second miss is needed because the retry hid the card; its home button is then checked for
  // closing the game and showing the title.
  ReleaseAt(0.3f);
  Frames(65);
  Tap("btn_minigame_end_home");
  EXPECT_FALSE(game->gameObject()->activeInHierarchy());
  EXPECT_TRUE(HomeScene::instance->gameObject()->activeInHierarchy());
  EXPECT_EQ(MiniGameScene::Shown(engine), nullptr);
}

// Basketball modes' keys: the bests, the attempts and the current mode.
std::map<std::string, int32_t> BasketballKeys(rv::PrefStore& prefs) {
  std::map<std::string, int32_t> out;
  // `rfind` with position 0 matches only at the start of a key, so it works as a prefix test. Keys
  // such as "MiniBest_battery0" therefore stay out of the result.
  for (const auto& entry : prefs.Snapshot())
    for (const char* prefix : {"Score_", "Attempts", "Mode", "achievement"})
      if (entry.first.rfind(prefix, 0) == 0) out[entry.first] = prefs.GetInt(entry.first, -1);
  return out;
}

TEST_F(Battery, TheKeeperKeepsItsOwnKeysAndIgnoresASecondDie) {
  const auto before = BasketballKeys(engine.prefs());
  MiniGameKeeper& k = game->m_keeper;
  // The score of 3 is stored as the best when the run dies. The second Die must not count again,
  // and points scored after death are dropped, so the score stays 3, not 8.
  k.StartRun();
  k.Score(3, true);
  k.Die();
  k.Die();
  k.Score(5, true);
  EXPECT_EQ(k.GetScore(), 3);
  EXPECT_EQ(k.GetTotalAttempts(), engine.prefs().GetInt("MiniRuns_battery0", 0));
  EXPECT_EQ(engine.prefs().GetInt("MiniBest_battery0", 0), 3);
  EXPECT_EQ(k.GetCurrentMode(), 0);
  EXPECT_TRUE(k.IsLevelBased());
  // A real win and a real miss follow the direct calls, so the comparison with the earlier
  // snapshot covers the keys written in play too.
  Level(50, 5, 100);
  ReleaseAt(1.f);
  Frames(4 * 60);
  ReleaseAt(0.1f);
  EXPECT_EQ(BasketballKeys(engine.prefs()), before);
  EXPECT_EQ(GameScene::instance->GetScore(), 0);
}

TEST_F(Battery, BackgroundDuringAHoldPausesAndResumeKeepsTheGame) {
  Level(50, 5, 100);
  game->ExpandGraph();
  Frames(5);
  // The pause is queued and takes effect in the next frame. Time scale 0 then freezes the game,
  // and after the resume the state must still be HOLD, not a miss or a fresh level.
  engine.QueueApplicationPause(true);
  Frames(1);
  ASSERT_TRUE(ZGameMgr::instance->isPause);
  EXPECT_EQ(engine.time().timeScale, 0.f);
  engine.QueueApplicationPause(false);
  Frames(1);
  Tap("btn_play");  // the pause screen's resume
  EXPECT_FALSE(ZGameMgr::instance->isPause);
  EXPECT_TRUE(game->gameObject()->activeInHierarchy());
  EXPECT_EQ(game->m_eState, RVGAME_STATE::HOLD);
}

TEST_F(Battery, TheBackKeyReturnsToTheTitle) {
  engine.input().Queue({rv::InputEvent::Type::BackKey, {}});
  Frames(1);
  EXPECT_FALSE(game->gameObject()->activeInHierarchy());
  EXPECT_TRUE(HomeScene::instance->gameObject()->activeInHierarchy());
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(Battery, TheCakeDropsWithTheScoreAndStaysWhereItLands) {
  game->m_currentScore = 7;
  game->SpawnCake();
  rv::GameObject* cake = game->m_currentCake;
  ASSERT_NE(cake, nullptr);
  EXPECT_EQ(cake->GetComponent<Cake>()->m_textNumber->text, "7");
  const float camY = rv::Camera::main()->gameObject()->transform().position().y;
  EXPECT_FLOAT_EQ(cake->transform().position().y, camY + 20.f);
  // The drop begins 20 units above the camera's centre; after 12 frames, 0.2 s, half of that
  // offset must be gone.
  Frames(12);
  EXPECT_NEAR(cake->transform().position().y, camY + 10.f, 0.01f);
  // A body that falls onto a box is kinematic from its first contact on.
  auto* body = cake->GetComponent<rv::Rigidbody2D>();
  // Gravity is switched on here so that the body falls on to the static floor 200 units below the
  // camera's centre.
  body->SetGravityScale(1.f);
  rv::GameObject* floor = engine.CreateObject("CakeFloor");
  floor->transform().SetPosition({0.f, camY - 200.f, 0.f});
  rv::Rigidbody2DDef fixed;
  fixed.type = rv::BodyType::Static;
  floor->AddComponent<rv::Rigidbody2D>(fixed);
  rv::BoxCollider2DDef box;
  box.size = {2000, 40};
  floor->AddComponent<rv::BoxCollider2D>(box);
  // Runs until the first contact turns the body kinematic, for three seconds at most, so a missed
  // contact fails the assertion below instead of looping forever.
  for (int i = 0; i < 180 && body->bodyType() != rv::BodyType::Kinematic; ++i) Frames(1);
  ASSERT_EQ(body->bodyType(), rv::BodyType::Kinematic);
  const float landed = cake->transform().position().y;
  Frames(30);
  EXPECT_FLOAT_EQ(cake->transform().position().y, landed);
}

// Leaves the battery game closed, so these tests can open it from the title or change the
// resources first.
struct BatteryFromThePanel : Battery {
  void SetUp() override { Start(SourceResources(), false); }
};

TEST_F(BatteryFromThePanel, TheGamesPanelListsItInstalledAndOpensIt) {
  Tap("btn_tuvocade");
  Frames(40);
  ZTuvoCade* panel = ZTuvoCade::Instance();
  ASSERT_FALSE(panel->TuvoGameList.empty());
  EXPECT_EQ(panel->TuvoGameList[0].GameName, "Battery");
  EXPECT_TRUE(panel->TuvoGameList[0].isInstalled);
  // Every bundled game counts as installed.
  EXPECT_EQ(panel->Text_totalGamesDownload->text.substr(0, 2),
            std::to_string(rv::scene::minigames::kMiniGames.size()) + "/");
  Tap("btn_tuvo_Battery");
  EXPECT_TRUE(game->gameObject()->activeInHierarchy());
  EXPECT_FALSE(HomeScene::instance->gameObject()->activeInHierarchy());
  EXPECT_EQ(MiniGameScene::Shown(engine), game);
  EXPECT_EQ(game->m_textDescription->text, "HOLD AND RELEASE");
  Tap("btn_minigame_home");
  EXPECT_TRUE(HomeScene::instance->gameObject()->activeInHierarchy());
  EXPECT_EQ(GameScene::instance->m_eState, GAME_STATE::TITLE_SCREEN);
}

TEST_F(BatteryFromThePanel, ATableThatCannotBeReadIsShownAndTheTitleComesBack) {
  // The copy links to the shipped resources and replaces only the level table. The roots are
  // switched after the scene has loaded but before the game opens, so the error proves that the
  // table is read on opening.
  const std::filesystem::path broken = dir.path / "res";
  std::filesystem::create_directories(broken);
  for (const auto& f : std::filesystem::directory_iterator(SourceResources()))
    if (f.path().filename() != "battery_levels.csv") std::filesystem::create_symlink(f.path(), broken / f.path().filename());
  rv::testing::WriteFile(broken / "battery_levels.csv",
                         "level,name,target,range,speed,max,type,note\r\n1,a,50,5,3,100,0,x\r\n2,b,fifty,5,3,100,0,x\r\n");
  engine.resources().SetRoots({broken});
  ASSERT_TRUE(rv::scene::minigames::OpenMiniGame(engine, "battery", std::nullopt));
  Frames(2);
  // Rows count from 1 with the header as row 1, while columns count from 0: "fifty" is in the
  // second level's line, row 3, and in the target cell, column 2.
  EXPECT_EQ(game->tableError(), "battery_levels.csv: row 3, column 2: 'fifty' is not a whole number");
  EXPECT_NE(game->m_textError->text.find("row 3, column 2"), std::string::npos);
  EXPECT_TRUE(game->m_textError->gameObject()->activeInHierarchy());
  game->ExpandGraph();  // nothing to play
  EXPECT_EQ(game->m_eState, RVGAME_STATE::IDLE);
  // Five frames more than the message's display time, after which the game must close by itself
  // and bring back the title.
  Frames(static_cast<int>(RVGameScene::kErrorSeconds * 60) + 5);
  EXPECT_FALSE(game->gameObject()->activeInHierarchy());
  EXPECT_TRUE(HomeScene::instance->gameObject()->activeInHierarchy());
}

}  // namespace
