#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/ScriptedRun.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

// Privacy answered at frame 5: the attract demo starts a minute later, about frame 3605.
constexpr const char* kAnswerPrivacy = "2 tap toggle_privacy\n5 tap btn_privacy_ok\n";

nlohmann::json RunFromTitle(TempDir& dir, const std::string& script, int frames) {
  return rv::testing::RunScripted(dir, dir / "data", std::string(kAnswerPrivacy) + script, frames);
}

TEST(AttractScenario, AnIdleTitlePlaysTheDemo) {
  TempDir dir;
  auto state = RunFromTitle(dir, "", 4200);
  ASSERT_FALSE(state.is_null());
  EXPECT_EQ(state["game"]["demo"], true);
  EXPECT_NE(state["game"]["state"], "TITLE_SCREEN");
  // It says what it is, and offers no home or pause button of a run.
  std::string banner;
  bool runButtons = false;
  for (const auto& t : state["texts"]) {
    if (t["name"] == "DemoBanner") banner = t["text"];
    if (t["text"] == "HOME" || t["text"] == "PAUSE") runButtons = true;
  }
  EXPECT_EQ(banner, "DEMO \u2014 press any key");
  EXPECT_FALSE(runButtons);
}

// The demo's scene is reloaded when a touch ends it; what the player presses next must work
// on the new scene, not on what the old one left behind.
TEST(AttractScenario, AMouseMoveEndsTheDemoAndTheTitleWorks) {
  struct Case {
    const char* press;
    const char* state;  // after the press
    int mode;
  };
  const Case cases[] = {{"btn_play", "IDLE", 0}, {"btn_shop", "SHOP", 0}, {"btn_mode_next", "IDLE", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    TempDir dir;
    auto state = RunFromTitle(dir,
                     "4300 move 100 100\n"
                     "4360 tap " + std::string(c.press) + "\n",
                     4420);
    ASSERT_FALSE(state.is_null());
    EXPECT_EQ(state["game"]["demo"], false);
    EXPECT_EQ(state["game"]["state"], c.state);
    EXPECT_EQ(state["game"]["mode"], c.mode);
    EXPECT_EQ(state["game"]["attempts"], 0) << "nothing of the demo is left";
  }
}

}  // namespace
