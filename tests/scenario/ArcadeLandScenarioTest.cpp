// Flap-and-land and the lander played headless by the autoplay bot through the real runner:
// the bot scores, and a run with a given seed gives the same dump every time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/ModePosition.h"
#include "tests/support/ScriptedRun.h"

using rv::testing::RunScripted;
using rv::testing::TempDir;

namespace {

int PositionOf(const char* className) {
  for (int p = 0; p < rv::game::kModeCount; ++p)
    if (std::strcmp(rv::game::kModeClassNames[p], className) == 0) return p;
  return -1;
}

class ArcadeLandScenario : public ::testing::TestWithParam<const char*> {};

// A minute of autoplay: the bot passes gaps or lands, so the mode's best is above 0; the
// same seed plays the same minute, to the last figure of the dump.
TEST_P(ArcadeLandScenario, AutoplayScoresAndRepeatsItself) {
  const int position = PositionOf(GetParam());
  if (position < 0) GTEST_SKIP() << GetParam() << " is not in the mode list yet";
  nlohmann::json runs[2];
  for (nlohmann::json& run : runs) {
    TempDir dir;
    run = RunScripted(dir, dir / "data", "# the bot plays\n", 3600, "--autoplay --mode " + std::to_string(position));
    ASSERT_FALSE(run.is_null());
  }
  const nlohmann::json& game = runs[0]["game"];
  EXPECT_EQ(game["mode"], position);
  EXPECT_GE(game["best"].get<int>(), 1) << "the bot never scored";
  EXPECT_EQ(runs[0]["mode"]["name"], GetParam());
  EXPECT_EQ(runs[0]["game"], runs[1]["game"]);
  EXPECT_EQ(runs[0]["mode"], runs[1]["mode"]);
  // The daily reward stamps the wall clock; every other stored value follows the play.
  for (nlohmann::json& run : runs) run["prefs"].erase("rewardDaily");
  EXPECT_EQ(runs[0]["prefs"], runs[1]["prefs"]);
}

INSTANTIATE_TEST_SUITE_P(Modes, ArcadeLandScenario, ::testing::Values("FDGamesceneLevel", "FDRocketLander"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
