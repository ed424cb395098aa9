#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/ScriptedRun.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

bool Shows(const nlohmann::json& state, const std::string& name) {
  for (const auto& t : state["texts"])
    if (t["name"] == name) return true;
  return false;
}

constexpr int kFrames = 320;

nlohmann::json RunScript(TempDir& dir, const std::string& script) {
  return rv::testing::RunScripted(dir, dir / "data", script, kFrames);
}

// The back key closes the panel or overlay on top and nothing else: the game goes on, on
// the title. (The sign-in the leaderboard needs is done well before frame 200.)
TEST(BackKeyScenario, EscapeClosesEachPanelAndTheGameGoesOnOnTheTitle) {
  struct Case {
    const char* open;    // script lines that open the panel
    const char* marker;  // a text of the panel, by its object's name
  };
  const Case cases[] = {
      {"", "Agree"},  // the privacy panel of a first start
      {"200 tap btn_modes\n", "Best"},
      {"200 tap btn_leaderboard\n", "GameServicesTitle"},
      {"200 tap btn_credits\n", "Body"},
      {"200 tap btn_share\n", "ShareTitle"},
      {"200 tap btn_tuvocade\n", "TuvoCadeCounter"},
      {"200 tap btn_shop\n", "ItemName"},
  };
  const std::string privacy = "2 tap toggle_privacy\n5 tap btn_privacy_ok\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    const bool first = std::string(c.open).empty();
    TempDir open, closed;
    const std::string script = (first ? std::string() : privacy) + c.open;
    auto shown = RunScript(open, script);
    ASSERT_FALSE(shown.is_null());
    ASSERT_TRUE(Shows(shown, c.marker)) << "the panel opened";

    auto after = RunScript(closed, script + "260 key escape\n");
    ASSERT_FALSE(after.is_null());
    EXPECT_EQ(after["frame"], kFrames) << "the game did not quit";
    EXPECT_FALSE(Shows(after, c.marker)) << "the panel closed";
    EXPECT_TRUE(Shows(after, "Logo"));
    if (first) {
      EXPECT_FALSE(after["prefs"].contains("PrivacyOk")) << "putting the question off is no consent";
    }
  }
}

// The question put off with the back key comes back when a run would start: no run is
// played before it is answered, whether PLAY or Enter asks for one.
TEST(BackKeyScenario, AQuestionPutOffComesBackBeforeARun) {
  for (const char* start : {"40 tap btn_play\n", "40 key enter\n"}) {
    SCOPED_TRACE(start);
    TempDir dir;
    auto state = RunScript(dir, std::string("20 key escape\n") + start);
    ASSERT_FALSE(state.is_null());
    EXPECT_EQ(state["game"]["state"], "TITLE_SCREEN");
    EXPECT_TRUE(Shows(state, "Agree")) << "the privacy question is asked again";
    EXPECT_FALSE(state["prefs"].contains("PrivacyOk"));
  }
}

// Back from a paused run leaves the run and its pause: the title is not frozen.
TEST(BackKeyScenario, BackFromThePauseEndsThePause) {
  const std::string pausedRun =
      "2 tap toggle_privacy\n5 tap btn_privacy_ok\n20 tap btn_play\n60 down\n70 background\n80 foreground\n";
  TempDir pausedDir, dir;
  auto paused = RunScript(pausedDir, pausedRun);
  ASSERT_FALSE(paused.is_null());
  ASSERT_EQ(paused["game"]["paused"], true);
  auto state = RunScript(dir, pausedRun + "100 key escape\n");
  ASSERT_FALSE(state.is_null());
  EXPECT_EQ(state["game"]["state"], "TITLE_SCREEN");
  EXPECT_EQ(state["game"]["paused"], false);
  EXPECT_EQ(state["game"]["time_scale"], 1.0);
}

// With nothing open, the back key on the title quits, as it always did.
TEST(BackKeyScenario, EscapeOnTheBareTitleQuits) {
  TempDir dir;
  auto state = RunScript(dir, "2 tap toggle_privacy\n5 tap btn_privacy_ok\n200 key escape\n");
  ASSERT_FALSE(state.is_null());
  EXPECT_LT(state["frame"].get<int>(), kFrames);
}

// Enter on the bare title starts a run; the run's pause button pauses it and the pause
// screen's resume goes on with it.
TEST(BackKeyScenario, EnterStartsARunAndThePauseButtonPausesIt) {
  const std::string start = "2 tap toggle_privacy\n5 tap btn_privacy_ok\n20 key enter\n";
  TempDir startedDir, pausedDir, resumedDir;
  auto started = RunScript(startedDir, start);
  ASSERT_FALSE(started.is_null());
  EXPECT_EQ(started["game"]["state"], "IDLE");
  EXPECT_FALSE(Shows(started, "Logo"));

  auto paused = RunScript(pausedDir, start + "40 tap btn_pause\n");
  ASSERT_FALSE(paused.is_null());
  EXPECT_EQ(paused["game"]["paused"], true);
  EXPECT_EQ(paused["game"]["time_scale"], 0.0);

  auto resumed = RunScript(resumedDir, start + "40 tap btn_pause\n60 tap btn_play\n");
  ASSERT_FALSE(resumed.is_null());
  EXPECT_EQ(resumed["game"]["paused"], false);
  EXPECT_EQ(resumed["game"]["state"], "IDLE");
}

}  // namespace
