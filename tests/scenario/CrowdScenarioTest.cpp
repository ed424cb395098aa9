// The crowd game through the headless runner: a scripted run of swoops and droppings from the
// start screen, what it stores, and the bot.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/RunBinary.h"
#include "tests/support/ScriptedRun.h"

namespace {

using rv::testing::RunRimvale;
using rv::testing::RunScripted;
using rv::testing::TempDir;

TEST(CrowdScenario, ScriptedSwoopsFromTheStartScreenScoreAndTheRunIsStored) {
  TempDir dir;
  const std::string data = dir / "data";
  // CLASSIC from its start screen, then a press on the sky every half second (F down / F up
  // land on the sky) and the drop button now and then.
  std::string script = "5 tap btn_crowd_variant0\n";
  for (int f = 60; f < 1500; f += 30) script += std::to_string(f) + " down\n" + std::to_string(f + 2) + " up\n";
  for (int f = 75; f < 1500; f += 90) script += std::to_string(f) + " tap btn_crowd_drop\n";
  const nlohmann::json played = RunScripted(dir, data, script, 1500, "--minigame crowd");
  ASSERT_FALSE(played.is_null());
  const auto& mini = played["minigame"];
  ASSERT_TRUE(mini.is_object()) << played.dump();
  EXPECT_EQ(mini["name"], "crowd");
  EXPECT_EQ(mini["variant"], 0);
  EXPECT_GT(mini["score"].get<int>(), 0);
  EXPECT_EQ(mini["best"], std::max(mini["score"].get<int>(), played["prefs"].value("MiniBest_crowd0", 0)));
  EXPECT_EQ(played["prefs"]["MiniVariant_crowd"], 0);
  ASSERT_TRUE(mini["runners"].is_array());
  EXPECT_EQ(mini["runners"].size(), mini["runner_count"].get<size_t>());

  // A restart opens on the start screen with the variant played last.
  const nlohmann::json again = RunScripted(dir, data, "", 5, "--minigame crowd");
  ASSERT_FALSE(again.is_null());
  EXPECT_EQ(again["minigame"]["state"], "CHOOSE");
  EXPECT_EQ(again["minigame"]["variant"], 0);
  EXPECT_EQ(again["minigame"]["best"], played["prefs"]["MiniBest_crowd0"]);
}

TEST(CrowdScenario, TheBotScoresInPractice) {
  TempDir dir;
  std::string err;
  ASSERT_EQ(RunRimvale("--headless --frames 2400 --seed 3 --autoplay --minigame crowd --variant 4 --data-dir '" +
                           (dir / "data") + "' --dump-state '" + (dir / "state.json") + "'",
                       &err),
            0)
      << err;
  const auto state = nlohmann::json::parse(rv::testing::ReadFile(dir / "state.json"));
  EXPECT_EQ(state["minigame"]["state"], "PLAY");
  EXPECT_GE(state["minigame"].value("best", 0), 10);
  EXPECT_GE(state["minigame"].value("wave", 0), 2);
}

}  // namespace
