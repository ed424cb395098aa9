// What a player reads at the end of a run: the shoot-out's results card and the one-miss
// modes' miss message and results, scripted through the game binary.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <set>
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

bool Shows(const nlohmann::json& state, const std::string& text) {
  for (const auto& t : state["texts"])
    if (t["text"] == text) return true;
  return false;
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
  // 48 frames of hold score from the shoot-out spot (the checker's window is 0.717-0.883 s).
  const auto state = PlayRun(dir, 1, 2300,
                         "60 down\n108 up\n"        // the first basket starts the 30 s clock
                         "1100 down\n1148 up\n"     // after a 15 s pause: a basket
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

// The half court, one miss ends the run: a basket (55 frames of hold, inside the checker's
// 0.850-1.000 s window), then a throw that falls short.
constexpr const char* kBasketThenMiss = "60 down\n115 up\n300 down\n305 up\n";

// The miss is said, the run's score and best are shown with the continue offer; turning it
// down runs the results step and the next run.
TEST(RunScreensScenario, OneMissModeShowsTheMissMessageTheResultsAndTheContinueOffer) {
  TempDir dir;
  const auto atMiss = PlayRun(dir, 4, 400, kBasketThenMiss);
  EXPECT_EQ(atMiss["game"]["state"], "RESULTS");
  const auto miss = TextOf(atMiss, "TextMiss");
  ASSERT_TRUE(miss) << "the miss message is on screen: " << atMiss["texts"].dump();
  const std::set<std::string> messages = {"Miss!", "Woops!", "Oh no!", "No!",    "Argh!", "Nooo!",  "Ow!",     "Too Bad!",
                                          "FLOP",  "Ouch!",  "Aww!",   "Brick!", "Bam!",  "Pow!",   "AirBall!"};
  EXPECT_TRUE(messages.count(*miss)) << *miss;
  EXPECT_EQ(TextOf(atMiss, "RunScoreLabel"), "SCORE");
  EXPECT_EQ(TextOf(atMiss, "RunScore"), "1");
  EXPECT_EQ(TextOf(atMiss, "RunBestLabel"), "BEST");
  EXPECT_EQ(TextOf(atMiss, "RunBest"), "1");
  EXPECT_EQ(TextOf(atMiss, "RunNewBest"), "NEW BEST!");
  EXPECT_TRUE(Shows(atMiss, "CONTINUE (VIDEO)"));
  EXPECT_TRUE(Shows(atMiss, "NO THANKS"));

  TempDir again;
  const auto next = PlayRun(again, 4, 520, std::string(kBasketThenMiss) + "420 tap btn_continue_skip\n");
  EXPECT_EQ(next["game"]["state"], "IDLE") << "the next run waits for its first press";
  EXPECT_FALSE(TextOf(next, "TextMiss"));
  EXPECT_FALSE(TextOf(next, "RunScore"));
  EXPECT_FALSE(Shows(next, "CONTINUE (VIDEO)"));
  EXPECT_EQ(next["game"]["attempts"], 1);
}

// The one-miss modes' card is a results screen with a way home: its HOME brings the title
// back, whose board shows the mode's best under its own tag.
TEST(RunScreensScenario, TheRunCardsHomeButtonReturnsToTheTitle) {
  TempDir dir;
  const auto state = PlayRun(dir, 4, 440, std::string(kBasketThenMiss) + "420 tap btn_play\n");
  EXPECT_EQ(state["game"]["state"], "TITLE_SCREEN");
  EXPECT_FALSE(TextOf(state, "RunScore")) << "the card is gone";
  EXPECT_FALSE(Shows(state, "CONTINUE (VIDEO)"));
  EXPECT_EQ(TextOf(state, "TextScore"), "01");
  EXPECT_EQ(TextOf(state, "TextLevel"), "BEST");
  EXPECT_TRUE(Shows(state, "PLAY"));
}

// A first-shot miss shows the card with HOME in the middle (360 1010 on the 720 × 1280
// screen) for about a second; the next run is set up about frame 260. A press on HOME just
// after that still goes home: the card's way home stays until the new run's first press,
// never turning into that run's first throw.
TEST(RunScreensScenario, TheCardsHomeStillGoesHomeJustAfterTheNextRunIsSetUp) {
  TempDir dir;
  const auto state = PlayRun(dir, 4, 300, "60 down\n65 up\n270 down 360 1010\n272 up 360 1010\n");
  EXPECT_EQ(state["game"]["state"], "TITLE_SCREEN");
  EXPECT_EQ(state["game"]["attempts"], 1) << "no second run was played";
  TempDir other;
  const auto played = PlayRun(other, 4, 300, "60 down\n65 up\n270 down\n285 up\n");
  EXPECT_NE(played["game"]["state"], "TITLE_SCREEN") << "a press on the play area is the run's first throw";
  EXPECT_FALSE(Shows(played, "HOME") && TextOf(played, "RunScore")) << "the card went with that press";
}

// The short throw lands about frame 345 (it falls 1.8 m to the floor), the continue offer runs
// out about frame 635 and the results step shows the video-for-coins offer; the run after it
// starts about frame 735. A player's late presses where CONTINUE was
// (the button's middle, 360 900 on the 720 × 1280 screen) find nothing: no video, no coins,
// the run is over and the next one starts as usual.
TEST(RunScreensScenario, ALatePressWhereTheContinueWasPlaysNoVideo) {
  TempDir dir;
  const auto state = PlayRun(dir, 4, 785,
                             std::string(kBasketThenMiss) +
                                 "650 down 360 900\n652 up 360 900\n"
                                 "685 down 360 900\n687 up 360 900\n");
  for (const auto& o : state["outside"])
    EXPECT_NE(o["call"].get<std::string>().rfind("video.show", 0), 0u) << o.dump();
  EXPECT_EQ(state["game"]["coins"], 1) << "the basket's coin only";
  EXPECT_EQ(state["game"]["state"], "IDLE");
  EXPECT_EQ(state["game"]["attempts"], 1);
  EXPECT_FALSE(Shows(state, "CONTINUE (VIDEO)"));
  EXPECT_FALSE(Shows(state, "KEEP GOING!"));
}

// A watched video continues the run: the score stands and the next basket adds to it.
TEST(RunScreensScenario, AWatchedVideoContinuesTheRunWithItsScore) {
  TempDir dir;
  const auto state =
      PlayRun(dir, 4, 1100, std::string(kBasketThenMiss) + "420 tap btn_continue\n900 down\n955 up\n");
  EXPECT_EQ(state["game"]["state"], "SHOOT");
  EXPECT_EQ(state["game"]["score"], 2);
  EXPECT_EQ(state["prefs"]["Score_HALF COURT"], 2);
  int finished = 0;
  for (const auto& o : state["outside"])
    finished += o["call"].get<std::string>().rfind("video.result placement=rewardedVideo outcome=finished", 0) == 0;
  EXPECT_EQ(finished, 1);
}

}  // namespace
