// What a player reads at the end of a run: the shoot-out's results card and the one-miss
// modes' miss message and results, scripted through the game binary.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <string>

#include "tests/support/RunBinary.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

// The text of the visible interface text named `name`, or nothing.
std::optional<std::string> TextOf(const nlohmann::json& state, const std::string& name) {
  for (const auto& t : state["texts"])
    if (t["name"] == name) return t["text"].get<std::string>();
  return std::nullopt;
}

nlohmann::json PlayRun(const TempDir& dir, int mode, int frames, const std::string& script) {
  WriteFile(dir / "run.txt", "2 tap toggle_privacy\n5 tap btn_privacy_ok\n10 tap btn_play\n" + script);
  std::string err;
  const int code = RunRimvale("--headless --frames " + std::to_string(frames) + " --seed 3 --mode " +
                                  std::to_string(mode) + " --data-dir '" + (dir / "data") + "' --script '" +
                                  (dir / "run.txt") + "' --dump-state '" + (dir / "state.json") + "'",
                              &err);
  EXPECT_EQ(code, 0) << err;
  return nlohmann::json::parse(ReadFile(dir / "state.json"));
}

// The basket that starts the clock, a 15 s pause, one more basket and one short throw, then
// time-up: the card counts the clock-starting ball among the shots taken.
TEST(RunScreensScenario, ShootOutCardNeverShowsMoreBasketsThanShots) {
  TempDir dir;
  // 63 frames of hold scores from the shoot-out spot (the checker's window is 0.95-1.17 s).
  const auto state = PlayRun(dir, 1, 2300,
                         "60 down\n123 up\n"        // the first basket starts the 30 s clock
                         "1100 down\n1163 up\n"     // after a 15 s pause: a basket
                         "1300 down\n1310 up\n");   // and a throw that falls short
  const auto shots = TextOf(state, "FinalShots");
  ASSERT_TRUE(shots) << state["texts"].dump();
  int made = -1, taken = -1;
  ASSERT_EQ(std::sscanf(shots->c_str(), "SHOTS MADE:\n%d/%d", &made, &taken), 2) << *shots;
  EXPECT_EQ(made, 2);
  EXPECT_EQ(taken, 3);
  // Every figure under a label; a first run's score is a new best.
  EXPECT_EQ(TextOf(state, "FinalScore"), "3");
  EXPECT_EQ(TextOf(state, "FinalBestLabel"), "BEST");
  EXPECT_EQ(TextOf(state, "FinalBest"), "3");
  EXPECT_EQ(TextOf(state, "FinalNewBest"), "NEW BEST!");
  EXPECT_EQ(TextOf(state, "FinalAverage"), "AVERAGE SCORE:\n2");
}

}  // namespace
