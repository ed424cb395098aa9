#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/RunBinary.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

// Index of the first log line containing `text` at or after `from`, or -1.
int FindLine(const nlohmann::json& log, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(log.size()); ++i)
    if (log[i]["text"].get<std::string>().find(text) != std::string::npos) return i;
  return -1;
}

// A first start from the title: accept the privacy panel, press play, throw a ball that
// falls short (a two-frame hold), and let the game take the run through its results to the
// next run.
TEST(ShellScenario, APlayedRunEndsInADeathTheResultsAndTheNextRun) {
  TempDir dir;
  WriteFile(dir / "run.txt",
            "2 tap toggle_privacy\n"
            "5 tap btn_privacy_ok\n"
            "10 tap btn_play\n"
            "40 down\n"
            "42 up\n");
  std::string err;
  int code = RunRimvale("--headless --frames 400 --seed 5 --mode 4 --data-dir '" + (dir / "data") + "' --script '" +
                            (dir / "run.txt") + "' --dump-state '" + (dir / "state.json") + "'",
                        &err);
  ASSERT_EQ(code, 0) << err;
  auto state = nlohmann::json::parse(ReadFile(dir / "state.json"));
  const auto& game = state["game"];
  const std::string mode = game["mode_name"];
  ASSERT_FALSE(mode.empty()) << "the scene has a mode at position 4";

  EXPECT_EQ(game["mode"], 4);
  EXPECT_EQ(game["attempts"], 1);
  EXPECT_EQ(state["prefs"]["Attempts_" + mode], 1) << "the attempt is stored";
  EXPECT_EQ(state["prefs"]["PrivacyOk"], 1);
  EXPECT_EQ(game["state"], "IDLE") << "the next run waits for the first press";
  EXPECT_EQ(game["score"], game["best"]);

  const auto& log = state["log"];
  const int firstRun = FindLine(log, "run set up: mode 4");
  const int results = FindLine(log, "results: mode 4", firstRun + 1);
  const int nextRun = FindLine(log, "run set up: mode 4", results + 1);
  ASSERT_GE(firstRun, 0);
  ASSERT_GT(results, firstRun) << "the results step ran after the death";
  ASSERT_GT(nextRun, results) << "and set the next run up";
  EXPECT_NE(log[nextRun]["text"].get<std::string>().find("attempts 1"), std::string::npos);

  // The results step posted the run to the mode's leaderboard, after the play started.
  int postFrame = -1;
  for (const auto& o : state["outside"])
    if (o["call"].get<std::string>().rfind("gameservices.report_score leaderboard=lb_rimvale_mode_4", 0) == 0)
      postFrame = o["frame"];
  EXPECT_GT(postFrame, 42 + 60) << "a second after the ball landed, at the earliest";
}

// RANKS is titled with the mode's name, never the board's internal id.
TEST(ShellScenario, RanksShowsTheModesName) {
  TempDir dir;
  WriteFile(dir / "run.txt", "2 tap toggle_privacy\n5 tap btn_privacy_ok\n200 tap btn_leaderboard\n");
  std::string err;
  int code = RunRimvale("--headless --frames 240 --mode 2 --data-dir '" + (dir / "data") + "' --script '" +
                            (dir / "run.txt") + "' --dump-state '" + (dir / "state.json") + "'",
                        &err);
  ASSERT_EQ(code, 0) << err;
  auto state = nlohmann::json::parse(ReadFile(dir / "state.json"));
  std::string title;
  for (const auto& t : state["texts"])
    if (t["name"] == "GameServicesTitle") title = t["text"];
  EXPECT_EQ(title, state["game"]["mode_name"].get<std::string>());
  EXPECT_FALSE(title.empty());
}

// With no browser to open it (none in a test run), the policy's address is on the panel.
TEST(ShellScenario, ThePolicyLinkShowsItsAddress) {
  TempDir dir;
  WriteFile(dir / "run.txt", "5 tap btn_privacy_policy\n");
  std::string err;
  int code = RunRimvale("--headless --frames 20 --data-dir '" + (dir / "data") + "' --script '" + (dir / "run.txt") +
                            "' --dump-state '" + (dir / "state.json") + "'",
                        &err);
  ASSERT_EQ(code, 0) << err;
  auto state = nlohmann::json::parse(ReadFile(dir / "state.json"));
  std::string shown;
  for (const auto& t : state["texts"])
    if (t["name"] == "PolicyAddress") shown = t["text"];
  EXPECT_NE(shown.find("https://"), std::string::npos) << shown;
}

}  // namespace
