#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScriptedRun.h"

using rv::testing::RunScripted;
using rv::testing::TempDir;

namespace {

constexpr float kOriginX = 20000.f;  // the arcade world's origin (scene/arcade/ArcadeLayout.h)
const char* kStart = "2 tap toggle_privacy\n4 tap btn_privacy_ok\n8 tap btn_play\n";

nlohmann::json Flappy(const TempDir& dir, const std::string& script, int frames, const std::string& extra = "") {
  return RunScripted(dir, dir / "d", kStart + script, frames, "--mode 8 " + extra);
}

// A run is set up with five poles 100 apart from local x 200, the first at height 90, all
// of them fixed; the character waits, kinematic, until the first press.
TEST(FlappyRun, SetUpPlacesFivePolesAndWaitsForThePress) {
  TempDir dir;
  nlohmann::json s = Flappy(dir, "", 30);
  ASSERT_TRUE(s.is_object());
  const auto& m = s["mode"];
  ASSERT_EQ(m["name"], "FDGamesceneFlappy");
  EXPECT_EQ(m["state"], "IDLE");
  EXPECT_EQ(m["character"]["body"], "kinematic");
  ASSERT_EQ(m["poles"].size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const auto& p = m["poles"][i];
    EXPECT_FLOAT_EQ(p["x"].get<float>() - kOriginX, 200.f + 100.f * i);
    EXPECT_EQ(p["kind"], "GAPFIXED");
    EXPECT_FLOAT_EQ(p["gap"].get<float>(), 0.24f) << "a new player's first poles";
    EXPECT_EQ(p["color"], 0);
    EXPECT_FALSE(p["hit"].get<bool>());
    EXPECT_GE(p["height"].get<float>(), 34.27f);
    EXPECT_LE(p["height"].get<float>(), 193.17f);
  }
  EXPECT_FLOAT_EQ(m["poles"][0]["height"].get<float>(), 90.f);
  EXPECT_EQ(m["light_index"], 0);
}

// The first press releases the character and flaps at once: a run never starts with a dead
// press. Left alone it then falls and the run ends, at no points.
TEST(FlappyRun, TheFirstPressFlapsAndAFallEndsTheRun) {
  TempDir dir;
  nlohmann::json s = Flappy(dir, "30 down\n31 up\n", 34);
  ASSERT_TRUE(s.is_object());
  EXPECT_EQ(s["mode"]["state"], "INGAME");
  EXPECT_EQ(s["mode"]["character"]["body"], "dynamic");
  EXPECT_GT(s["mode"]["character"]["vy"].get<float>(), 150.f);
  EXPECT_EQ(s["game"]["score"], 0) << "the board counts the run from 0";

  TempDir dir2;
  nlohmann::json lost = Flappy(dir2, "30 down\n31 up\n", 200);
  ASSERT_TRUE(lost.is_object());
  EXPECT_EQ(lost["game"]["state"], "RESULTS");
  EXPECT_EQ(lost["mode"]["state"], "DIE");
  EXPECT_EQ(lost["game"]["attempts"], 1);
}

// The bot flies through the real input path: it passes poles, dies on a pipe sooner or later,
// and the difficulty follows the ordinal (colours and behaviours change past ten poles).
TEST(FlappyRun, AutoplayPassesPolesAndDiesOnAPipe) {
  TempDir dir;
  nlohmann::json s = Flappy(dir, "", 3600, "--autoplay --log-level debug");
  ASSERT_TRUE(s.is_object());
  EXPECT_GE(s["game"]["best"].get<int>(), 5);
  bool pipeDeath = false;
  for (const auto& l : s["log"]) {
    const std::string t = l["text"];
    if (t.find("character touched pipe") != std::string::npos || t.find("touched piperedbottom") != std::string::npos)
      pipeDeath = true;
  }
  EXPECT_TRUE(pipeDeath);
  EXPECT_TRUE(s["prefs"].contains("Score_FLAPPY RUN"));
}

// The one-pixel mode plays the same rules in its own flat world, and the bot flies it too.
TEST(FlappyRun, TheOnePixelModeIsARealRun) {
  TempDir dir;
  nlohmann::json s = RunScripted(dir, dir / "d", kStart, 2400, "--mode 10 --autoplay");
  ASSERT_TRUE(s.is_object());
  EXPECT_EQ(s["mode"]["name"], "FDOnePixelFlappy");
  EXPECT_EQ(s["game"]["mode_name"], "ONE PIXEL");
  EXPECT_GE(s["game"]["best"].get<int>(), 3);
  EXPECT_GE(s["mode"]["poles_spawned"].get<int>(), 5);
}

// The same seed and input give the same run.
TEST(FlappyRun, ARunIsTheSameEveryTime) {
  TempDir a, b;
  const std::string script = "30 down\n31 up\n50 down\n51 up\n70 down\n71 up\n";
  nlohmann::json x = Flappy(a, script, 400, "--autoplay");
  nlohmann::json y = Flappy(b, script, 400, "--autoplay");
  ASSERT_TRUE(x.is_object());
  EXPECT_EQ(x["mode"], y["mode"]);
  EXPECT_EQ(x["game"], y["game"]);
}

}  // namespace
