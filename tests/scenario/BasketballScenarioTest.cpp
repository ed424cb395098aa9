// Whole runs of every basketball mode: scripted through the game binary with the hold times
// the shot checker found, and played by the autoplay through the real input path.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "tools/drive/Autoplay.h"
#include "tools/drive/ShotChecker.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/Scenes.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "tests/support/RunBinary.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

struct ModeCase {
  int position;
  const char* name;  // GameName: its best is stored under "Score_" + name
  int firstLevel;    // the checker's line of the first shot
  int minBest;       // what a run with baskets leaves as the stored best (or level)
};
// The table mode's first row is drawn at random from the tutorial rows (0 … 5): its script
// cycles through their holds.
const ModeCase kModes[] = {
    {0, "LEVELS", 1, 2},        {1, "SHOOT OUT", 0, 3}, {2, "SHOOTER", -1, 1},  {3, "3PT SHOOT OUT", 0, 3},
    {4, "HALF COURT", 0, 1},    {5, "FULL COURT", 0, 1}, {6, "STEP BACK", 0, 1}, {7, "ACCURACY", 0, 1},
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << "mode " << c.position << " (" << c.name << ")"; }

rv::basketball::Autoplay ShippedHolds() {
  rv::basketball::Autoplay a;
  rv::Resources r;
  r.SetRoots({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  a.LoadHoldsFromText(r.LoadText("shot_windows").value_or(""));
  return a;
}

struct EveryMode : ::testing::TestWithParam<ModeCase> {};

TEST_P(EveryMode, ScriptedRunScoresWithTheCheckersHolds) {
  const rv::basketball::Autoplay holds = ShippedHolds();
  {
    const ModeCase& c = GetParam();
    std::vector<int> cycle;
    if (c.firstLevel >= 0) {
      auto h = holds.HoldFramesFor({c.position, c.firstLevel});
      ASSERT_TRUE(h) << "no hold for mode " << c.position;
      cycle.push_back(*h);
    } else {
      for (int row = 0; row <= 5; ++row) cycle.push_back(holds.HoldFramesFor({c.position, row}).value());
    }
    // Start a run, then a shot every 200 frames (a miss has its results step and a new run
    // in between; a basket brings the next ball).
    std::ostringstream script;
    script << "5 tap toggle_privacy\n10 tap btn_privacy_ok\n20 tap btn_play\n";
    for (int i = 0; i < 12; ++i) {
      const int at = 60 + 200 * i;
      script << at << " down\n" << at + cycle[static_cast<size_t>(i) % cycle.size()] << " up\n";
    }
    TempDir dir;
    WriteFile(dir / "script.txt", script.str());
    std::string err;
    const int code = RunRimvale("--headless --frames 2500 --seed 11 --mode " + std::to_string(c.position) +
                                    " --data-dir '" + (dir / "data") + "' --script '" + (dir / "script.txt") +
                                    "' --dump-state '" + (dir / "state.json") + "'",
                                &err);
    ASSERT_EQ(code, 0) << err;
    auto state = nlohmann::json::parse(ReadFile(dir / "state.json"));
    EXPECT_EQ(state["game"]["mode"], c.position);
    const auto& prefs = state["prefs"];
    const std::string key = std::string("Score_") + c.name;
    ASSERT_TRUE(prefs.contains(key)) << state["game"].dump() << state["log"].dump();
    EXPECT_GE(prefs[key].get<int>(), c.minBest);
  }
}

// The bot starts from the title (accepting the privacy panel first) and scores in every mode.
TEST_P(EveryMode, AutoplayScores) {
  {
    const ModeCase& c = GetParam();
    rv::platform::OutsideRecord::Get().Clear();
    rv::Engine engine;
    rv::ClipSynth::SynthesizeAll(engine.clips());
    engine.resources().SetRoots({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
    engine.prefs().SetInt("Mode", c.position);
    rv::scene::RegisterScenes(engine);
    engine.LoadSceneNow(rv::scene::kGameScene);
    rv::basketball::Autoplay bot;
    for (int frame = 0; frame < 60 * 40; ++frame) {
      bot.BeforeFrame(engine);
      engine.Frame(1.f / 60);
    }
    GameScene* game = GameScene::instance;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetCurrentMode(), c.position);
    EXPECT_TRUE(engine.prefs().HasKey("PrivacyOk"));
    EXPECT_GE(bot.shots(), 5);
    EXPECT_GE(engine.prefs().GetInt(std::string("Score_") + c.name, 0), c.minBest);
  }
}

// With the coins for a gift, a finished run offers one ("UNLOCK NEW GIFT!"): the bot opens it,
// goes through the unlock screen and plays on (it once stood on that screen for good). The
// modes whose run ends at a miss give the bot holds far too short, so that it ends soon; the
// timed ones end by the clock.
TEST_P(EveryMode, AutoplayPlaysOnPastTheGiftScreen) {
  const ModeCase& c = GetParam();
  if (c.position > 3) GTEST_SKIP() << "a run of this mode lasts longer than the test";
  TempDir dir;
  std::string weak;
  const bool endsAtAMiss = c.position == 0 || c.position == 2;
  for (int level = -1; level <= 300 && endsAtAMiss; ++level)
    weak += "mode=" + std::to_string(c.position) + " level=" + std::to_string(level) + " windows=0.300-0.350\n";
  if (endsAtAMiss) WriteFile(dir / "shot_windows.txt", weak);
  rv::platform::OutsideRecord::Get().Clear();
  rv::Engine engine;
  rv::ClipSynth::SynthesizeAll(engine.clips());
  engine.resources().SetRoots({dir.path, std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  engine.prefs().SetInt("Mode", c.position);
  engine.prefs().SetInt("Hit", 400);  // coins for a few gifts
  rv::scene::RegisterScenes(engine);
  engine.LoadSceneNow(rv::scene::kGameScene);
  rv::basketball::Autoplay bot;
  int giftScreens = 0, shotsWhenLeft = -1;
  bool onGift = false;
  for (int frame = 0; frame < 60 * 120; ++frame) {
    bot.BeforeFrame(engine);
    engine.Frame(1.f / 60);
    const bool gift = GameScene::instance && GameScene::instance->m_eState == GAME_STATE::UNLOCK;
    if (gift && !onGift) ++giftScreens;
    if (!gift && onGift) shotsWhenLeft = bot.shots();
    onGift = gift;
    if (shotsWhenLeft >= 0 && bot.shots() >= shotsWhenLeft + 3) break;  // playing the next run
  }
  ASSERT_GE(giftScreens, 1) << "no run offered a gift";
  ASSERT_GE(shotsWhenLeft, 0) << "the bot stood on the gift screen";
  EXPECT_GE(bot.shots(), shotsWhenLeft + 3) << "no run after the gift screen";
  EXPECT_GE(engine.prefs().GetInt("currentUnlockedBird", 0), 1) << "the gift was not opened";
}

INSTANTIATE_TEST_SUITE_P(BasketballScenario, EveryMode, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& i) { return "Mode" + std::to_string(i.param.position); });

// As an attract mode the bot waits a minute on the title, plays, and hands back at a touch.
TEST(BasketballScenario, AttractModeStartsAfterAMinuteAndStopsAtATouch) {
  rv::platform::OutsideRecord::Get().Clear();
  rv::Engine engine;
  rv::ClipSynth::SynthesizeAll(engine.clips());
  engine.resources().SetRoots({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  engine.prefs().SetInt("PrivacyOk", 1);
  engine.prefs().SetInt("Mode", 4);
  engine.prefs().Flush();
  rv::scene::RegisterScenes(engine);
  engine.LoadSceneNow(rv::scene::kGameScene);
  rv::basketball::AutoplayDef def;
  def.startAfterIdleSeconds = 60.f;
  rv::basketball::Autoplay bot(def);
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      bot.BeforeFrame(engine);
      engine.Frame(1.f / 60);
    }
  };
  run(59 * 60);
  EXPECT_FALSE(bot.playing());
  EXPECT_EQ(GameScene::instance->m_eState, GAME_STATE::TITLE_SCREEN);
  const auto progress = engine.prefs().Snapshot();
  run(20 * 60);
  EXPECT_TRUE(bot.attracting());
  EXPECT_TRUE(engine.prefs().inTrial());
  EXPECT_NE(GameScene::instance->m_eState, GAME_STATE::TITLE_SCREEN);
  EXPECT_GE(bot.shots(), 3);
  EXPECT_GT(GameScene::instance->m_currentScore, 0);
  bot.OnPlayerInput();
  run(60);
  EXPECT_FALSE(bot.playing());
  EXPECT_EQ(GameScene::instance->m_eState, GAME_STATE::TITLE_SCREEN);
  // A demo, not the player's game: the progress is as it was and no score left the machine.
  EXPECT_FALSE(engine.prefs().inTrial());
  EXPECT_EQ(engine.prefs().Snapshot(), progress);
  EXPECT_EQ(GameScene::instance->m_currentScore, 0);
  for (const auto& e : rv::platform::OutsideRecord::Get().entries())
    EXPECT_EQ(e.call.find("report_score"), std::string::npos) << e.call;
}

TEST(BasketballScenario, AttractModeWaitsForThePrivacyAnswer) {
  rv::platform::OutsideRecord::Get().Clear();
  rv::Engine engine;
  rv::ClipSynth::SynthesizeAll(engine.clips());
  engine.resources().SetRoots({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  rv::scene::RegisterScenes(engine);
  engine.LoadSceneNow(rv::scene::kGameScene);
  rv::basketball::Autoplay bot({.startAfterIdleSeconds = 60.f});
  for (int i = 0; i < 90 * 60; ++i) {
    bot.BeforeFrame(engine);
    engine.Frame(1.f / 60);
  }
  EXPECT_FALSE(bot.playing());
  EXPECT_NE(engine.Find("toggle_privacy"), nullptr);
  EXPECT_EQ(engine.prefs().GetInt("PrivacyOk", 0), 0);
}

}  // namespace
