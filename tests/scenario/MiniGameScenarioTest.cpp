// The battery game through the headless runner: a scripted win and miss, what survives a
// restart, the bot, and the command line's refusals.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "scene/minigames/MiniGameCatalogue.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScriptedRun.h"

namespace {

using rv::testing::RunRimvale;
using rv::testing::RunScripted;
using rv::testing::TempDir;

// What the basketball modes keep: their bests and attempts, the mode and the achievements.
std::map<std::string, nlohmann::json> BasketballKeys(const nlohmann::json& state) {
  std::map<std::string, nlohmann::json> out;
  for (auto it = state["prefs"].begin(); it != state["prefs"].end(); ++it)
    for (const char* prefix : {"Score_", "Attempts", "attempts", "Mode", "achievement"})
      if (it.key().rfind(prefix, 0) == 0) out[it.key()] = it.value();
  return out;
}

TEST(MiniGameScenario, ABatteryWinAndMissAreStoredAndSurviveARestart) {
  TempDir dir;
  const std::string data = dir / "data";
  // Basketball first, so there is progress to leave alone: a run of the level mode.
  const nlohmann::json basket = RunScripted(dir, data, "5 tap btn_play\n40 down\n75 up\n", 400);
  ASSERT_FALSE(basket.is_null());
  const auto before = BasketballKeys(basket);
  const int coins = basket["prefs"].value("Hit", 0);

  // Level 2 (index 1): target 20-40 on a 4 s gauge; 72 frames of hold read 30. Then the
  // interstitial after the win is closed, and level 3 (61-79) is missed with a short hold.
  const nlohmann::json played = RunScripted(dir, data,
                                            "10 down\n82 up\n"
                                            "290 tap btn_ad_close\n"
                                            "320 down\n330 up\n",
                                            420, "--minigame battery");
  ASSERT_FALSE(played.is_null());
  const auto& mini = played["minigame"];
  ASSERT_TRUE(mini.is_object()) << played.dump();
  EXPECT_EQ(mini["name"], "battery");
  EXPECT_EQ(mini["level_index"], 2);
  EXPECT_EQ(mini["state"], "RESULTS");
  EXPECT_EQ(mini["run_state"], "RESULTS");
  EXPECT_EQ(mini["tries"], 1);
  EXPECT_EQ(mini["best"], 1);
  EXPECT_EQ(played["prefs"]["Level"], 2);
  EXPECT_EQ(played["prefs"]["Tries"], 1);
  EXPECT_EQ(played["prefs"]["MiniBest_battery0"], 1);
  EXPECT_EQ(played["prefs"]["Hit"], coins + 1);  // the win's coin, in the shared balance
  EXPECT_EQ(BasketballKeys(played), before);

  // A restart finds the level and the tries; the basketball progress is what it was.
  const nlohmann::json again = RunScripted(dir, data, "", 5, "--minigame battery");
  ASSERT_FALSE(again.is_null());
  EXPECT_EQ(again["minigame"]["level_index"], 2);
  EXPECT_EQ(again["minigame"]["tries"], 1);
  EXPECT_EQ(again["minigame"]["target"], 70);
  EXPECT_EQ(again["minigame"]["state"], "IDLE");
  EXPECT_EQ(BasketballKeys(again), before);
  // Escape leaves for the title: no mini-game in the dump, the game scene on its title.
  const nlohmann::json home = RunScripted(dir, data, "3 key escape\n", 10, "--minigame battery");
  ASSERT_FALSE(home.is_null());
  EXPECT_FALSE(home.contains("minigame"));
  EXPECT_EQ(home["game"]["state"], "TITLE_SCREEN");
}

TEST(MiniGameScenario, TheBotPlaysTheBatteryThroughTheInputPath) {
  TempDir dir;
  std::string err;
  ASSERT_EQ(RunRimvale("--headless --frames 2400 --seed 3 --autoplay --minigame battery --data-dir '" + (dir / "data") +
                           "' --dump-state '" + (dir / "state.json") + "' --screenshot '" + (dir / "shot.png") + "'",
                       &err),
            0)
      << err;
  const auto state = nlohmann::json::parse(rv::testing::ReadFile(dir / "state.json"));
  EXPECT_GE(state["prefs"].value("Level", 0), 6);
  EXPECT_GE(state["minigame"].value("best", 0), 5);
  EXPECT_GE(state["prefs"].value("Hit", 0), 5);
  // The basketball keys are a fresh game's.
  const nlohmann::json fresh = RunScripted(dir, dir / "fresh", "", 5);
  ASSERT_FALSE(fresh.is_null());
  EXPECT_EQ(BasketballKeys(state), BasketballKeys(fresh));
  EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
}

TEST(MiniGameScenario, UnknownGamesAndVariantsAreOneLineErrors) {
  TempDir dir;
  std::string names;  // the refusal lists every bundled game
  for (const auto& g : rv::scene::minigames::kMiniGames) names += (names.empty() ? "" : ", ") + std::string(g.name);
  const std::string data = " --data-dir '" + (dir / "d") + "'";
  struct Case {
    std::string args;
    std::string want;
  } cases[] = {
      {"--headless --frames 5 --minigame pinball" + data, "--minigame 'pinball' is not a bundled game (" + names + ")"},
      {"--headless --frames 5 --minigame battery --variant 1" + data, "--variant must be between 0 and 0 for battery"},
      {"--headless --frames 5 --minigame battery --variant -1" + data, "--variant must be between 0 and 0"},
      {"--headless --frames 5 --minigame bottle --variant 7" + data, "--variant must be between 0 and 6 for bottle"},
      {"--headless --frames 5 --variant 0" + data, "--variant requires --minigame"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(RunRimvale(c.args, &err), 2) << c.args;
    EXPECT_NE(err.find(c.want), std::string::npos) << "stderr: " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line expected: " << err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "d"));
}

}  // namespace
