/*
 * Starts the game binary with different command lines and judges it from outside: by its exit
 * code, its stderr, the JSON state dump and the files it leaves. Exit code 0 means the run went
 * through, 1 that an output could not be written or a reset was declined, and 2 that the arguments
 * were refused. Tests that need files work in a temporary folder of their own. Where several runs
 * in a test share a data directory, what one stores is what the next finds, so their order is part
 * of the test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/PrefStore.h"
#include "tests/support/RunBinary.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

TEST(HeadlessRun, WritesTheStateDump) {
  TempDir dir;
  // Every event lies within the 10 frames of the run, and the return at frame 8 leaves time for
  // the cancelling to be logged before the dump.
  WriteFile(dir / "s.txt", "2 down\n5 up\n6 background\n8 foreground\n");
  std::string err;
  int code = RunRimvale("--headless --frames 10 --seed 3 --data-dir '" + (dir / "data") + "' --script '" +
                            (dir / "s.txt") + "' --dump-state '" + (dir / "state.json") + "'",
                        &err);
  ASSERT_EQ(code, 0) << err;
  auto state = nlohmann::json::parse(ReadFile(dir / "state.json"));
  EXPECT_EQ(state["frame"], 10);
  EXPECT_TRUE(state["game"].contains("time_scale"));
  EXPECT_TRUE(state["game"].contains("paused"));
  EXPECT_TRUE(state["prefs"].is_object());
  ASSERT_TRUE(state["log"].is_array());
  bool sawPause = false;
  for (auto& l : state["log"]) sawPause |= l["text"] == "OnApplicationPause";
  EXPECT_TRUE(sawPause);
  // Going to the background scheduled the reminders; coming back cancelled them.
  int schedules = 0, cancels = 0;
  for (auto& o : state["outside"]) {
    std::string call = o["call"];
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test, and its true or false adds 1 or 0.
    schedules += call.rfind("notifications.schedule", 0) == 0;
    cancels += call.rfind("notifications.cancel", 0) == 0;
    EXPECT_TRUE(o.contains("frame"));
  }
  // The count is exact because the script goes to the background once; a second trip there would
  // schedule again.
  EXPECT_EQ(schedules, 7);
  EXPECT_GE(cancels, 2);  // at start and on return
  EXPECT_TRUE(std::filesystem::exists(dir / "data/prefs.sqlite3"));
}

TEST(HeadlessRun, RefusesBadInputBeforeRunning) {
  TempDir dir;
  WriteFile(dir / "bad.txt", "1 down\n2 wiggle\n");
  WriteFile(dir / "afile", "x");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);  // a FIFO without a writer once hung the run
  // Here want is only a part of the expected message, since the rest may hold paths or wording the
  // test does not fix.
  struct Case {
    std::string args;
    std::string want;
  } cases[] = {
      {"--headless --frames 5 --data-dir '" + (dir / "d") + "' --script '" + (dir / "bad.txt") + "' --dump-state '" +
           (dir / "never.json") + "'",
       (dir / "bad.txt") + ":2: unknown event 'wiggle'"},
      {"--headless --frames 5 --data-dir '" + (dir / "afile/sub") + "' --dump-state '" + (dir / "never.json") + "'",
       "cannot create data directory"},
      {"--headless --frames 5 --data-dir '" + (dir / "afile") + "'", "not a folder"},
      {"--headless --frames 5 --data-dir '" + (dir / "d") + "' --script /dev/zero", "script /dev/zero: is not a regular file"},
      {"--headless --frames 5 --data-dir '" + (dir / "d") + "' --script '" + (dir / "fifo") + "'",
       "script " + (dir / "fifo") + ": is not a regular file"},
      {"--bogus", "see --help"},
      {"--headless --frames -3", "see --help"},
      {"--headless --frames 5 --log-level loud", "see --help"},
  };
  for (auto& c : cases) {
    std::string err;
    EXPECT_EQ(RunRimvale(c.args, &err), 2) << c.args;
    EXPECT_NE(err.find(c.want), std::string::npos) << "stderr: " << err;
    // The first newline must also be the last character, which means exactly one line. An empty
    // err would pass too, as both sides become the largest size_t, but the check above has already
    // failed by then.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line expected: " << err;
  }
  // The bad script came with a usable data directory and dump path, so finding neither on disk
  // shows that the refusal came before anything was created.
  EXPECT_FALSE(std::filesystem::exists(dir / "never.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "d"));
}

// Numbers are whole, unsigned and in range, each refusal is one plain line naming the bounds.
TEST(HeadlessRun, NumbersOutOfRangeAreOneLineErrors) {
  TempDir dir;
  const std::string data = "--data-dir '" + (dir / "d") + "' ";
  // Unlike the cases above, want is the whole of stderr, newline included, so any change to a
  // message or to the mode list must be made here too.
  struct Case {
    std::string args;
    std::string want;
  } cases[] = {
      {"--headless --frames 1 --seed -1", "rimvale: --seed must be between 0 and 18446744073709551615; see --help\n"},
      {"--headless --frames 1 --seed 18446744073709551616",
       "rimvale: --seed must be between 0 and 18446744073709551615; see --help\n"},
      {"--headless --frames 1 --seed 1e3", "rimvale: --seed must be between 0 and 18446744073709551615; see --help\n"},
      {"--headless --frames 9223372036854775808", "rimvale: --frames must be between 1 and 100000000; see --help\n"},
      {"--headless --frames 0", "rimvale: --frames must be between 1 and 100000000; see --help\n"},
      {"--headless --frames ' 5'", "rimvale: --frames must be between 1 and 100000000; see --help\n"},
      {"--headless --frames 100000001", "rimvale: --frames must be between 1 and 100000000; see --help\n"},
      {"--headless --frames 1 --mode 12",
       "rimvale: --mode must be between 0 and 11 (0 LEVELS, 1 SHOOT OUT, 2 SHOOTER, 3 3PT SHOOT OUT, 4 HALF COURT, "
       "5 FULL COURT, 6 STEP BACK, 7 ACCURACY, 8 FLAPPY RUN, 9 FLAP & LAND, 10 ONE PIXEL, 11 LANDER); see --help\n"},
      {"--headless --frames 1 --window-size 1280x",
       "rimvale: --window-size '1280x' is not WxH with W and H from 1 to 16384; see --help\n"},
      {"--headless --frames 1 --window-size 0x720",
       "rimvale: --window-size '0x720' is not WxH with W and H from 1 to 16384; see --help\n"},
  };
  for (auto& c : cases) {
    std::string err;
    EXPECT_EQ(RunRimvale(c.args + " " + data, &err), 2) << c.args;
    EXPECT_EQ(err, c.want) << c.args;
  }
  // This has to stand before the two accepted runs below, because they use the same data
  // directory.
  EXPECT_FALSE(std::filesystem::exists(dir / "d"));
  // The largest 64-bit seed is accepted, while the table above has the number one higher refused.
  EXPECT_EQ(RunRimvale("--headless --frames 1 --seed 18446744073709551615 --mode 7 " + data), 0);
  EXPECT_EQ(RunRimvale("--headless --frames 1 --window-size 1280x720 " + data), 0);
}

// A damaged report of hold windows costs the bot only its bad lines, never the run.
TEST(HeadlessRun, AutoplaySurvivesADamagedShotWindowsFile) {
  TempDir dir;
  std::filesystem::create_directories(dir.path / "res");
  WriteFile(dir / "res/shot_windows.txt", "mode=0 level=99999999999 windows=1.000-1.100\n" +
                                              std::string(60000, '9') + "\n");
  std::string err;
  EXPECT_EQ(RunRimvale("--headless --frames 30 --autoplay --resources '" + (dir / "res") + "' --data-dir '" +
                           (dir / "d") + "'",
                       &err),
            0);
  EXPECT_NE(err.find("shot_windows: line 1: level 99999999999 is out of range"), std::string::npos) << err;
  EXPECT_NE(err.find("shot_windows: line 2: expected \"mode=\""), std::string::npos) << err;
}

// The games panel checks the store for each game not installed: in a headless run the answer
// comes from the simulated web, and nothing is sent (this machine may have no network at all).
TEST(HeadlessRun, TheStoreCheckOfAHeadlessRunIsSimulated) {
  TempDir dir;
  // The privacy panel is answered first, so that the tap at frame 10 reaches the title's button.
  WriteFile(dir / "open.txt", "2 tap toggle_privacy\n4 tap btn_privacy_ok\n10 tap btn_tuvocade\n");
  ASSERT_EQ(RunRimvale("--headless --frames 40 --data-dir '" + (dir / "d") + "' --script '" + (dir / "open.txt") +
                       "' --dump-state '" + (dir / "s.json") + "'"),
            0);
  const auto state = nlohmann::json::parse(ReadFile(dir / "s.json"));
  int gets = 0, simulated = 0;
  for (const auto& call : state["outside"]) {
    const std::string text = call["call"];
    // The space after the name keeps "web.get.result " entries out of this count.
    if (text.rfind("web.get ", 0) == 0) ++gets;
    if (text.rfind("web.get.result ", 0) == 0) {
      EXPECT_NE(text.find(" status=200 simulated"), std::string::npos) << text;
      ++simulated;
    }
  }
  // Without this lower bound the comparison below would also hold for a run that asked nothing, as
  // 0 equals 0.
  EXPECT_GE(gets, 3);
  EXPECT_EQ(simulated, gets);
}

// A picture or a dump that cannot be written fails the run with the reason; a long path the
// system takes is written.
TEST(HeadlessRun, OutputThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  const std::string data = "--headless --frames 1 --data-dir '" + (dir / "d") + "' ";
  std::string err;
  // On Linux /dev/full can be opened but every write to it fails for lack of space, so the error
  // arises while writing and not while opening.
  EXPECT_EQ(RunRimvale(data + "--screenshot /dev/full", &err), 1);
  EXPECT_EQ(err, "rimvale: cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(RunRimvale(data + "--dump-state /dev/full", &err), 1);
  EXPECT_EQ(err, "rimvale: state dump: cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(RunRimvale(data + "--screenshot '" + (dir / "no/such/\x01/../..") + "'", &err), 1);

  std::filesystem::path deep = dir.path;
  // Sixteen names of 200 characters with their separators make 3216 characters plus the temporary
  // folder. That stays below the usual Linux limits of 255 bytes for a name and 4096 for a path.
  for (int i = 0; i < 16; ++i) deep /= std::string(200, 'a' + i);  // about 3.2 KB
  std::filesystem::create_directories(deep);
  EXPECT_EQ(RunRimvale(data + "--screenshot '" + (deep / "shot.png").string() + "' --dump-state '" +
                       (deep / "s.json").string() + "'", &err),
            0)
      << err;
  EXPECT_GT(std::filesystem::file_size(deep / "shot.png"), 1000u);
  EXPECT_TRUE(nlohmann::json::parse(ReadFile((deep / "s.json").string())).contains("frame"));
}

// A stored mode this build does not have falls back to the first for the run and stays stored.
TEST(HeadlessRun, StoredModeOutOfRangeFallsBackAndIsKept) {
  TempDir dir;
  const std::string data = "--data-dir '" + (dir / "d") + "' ";
  // A first run sets up the data directory, so that the mode is then changed in a store the game
  // itself made.
  ASSERT_EQ(RunRimvale("--headless --frames 1 " + data), 0);
  {
    // The block ends the life of this store before the binary opens the same folder, and the
    // checked Flush makes sure that 40 is on disk by then.
    rv::PrefStore prefs;
    std::string error;
    ASSERT_TRUE(prefs.Open(dir.path / "d", &error)) << error;
    prefs.SetInt("Mode", 40);
    ASSERT_TRUE(prefs.Flush());
  }
  ASSERT_EQ(RunRimvale("--headless --frames 2 " + data + "--dump-state '" + (dir / "s.json") + "'"), 0);
  auto state = nlohmann::json::parse(ReadFile(dir / "s.json"));
  EXPECT_EQ(state["game"]["mode"], 0);
  // The dump shows both sides: the run plays mode 0, yet the stored 40 has not been overwritten by
  // the fallback.
  EXPECT_EQ(state["prefs"]["Mode"], 40);
}

TEST(HeadlessRun, HelpAndVersion) {
  std::string out;
  EXPECT_EQ(RunRimvale("--version"), 0);
  EXPECT_EQ(RunRimvale("--help"), 0);
}

// The mode given on the command line goes into the preferences, so a dump after a single frame
// already holds it.
TEST(HeadlessRun, ModeIsStoredBeforeTheScene) {
  TempDir dir;
  ASSERT_EQ(RunRimvale("--headless --frames 1 --mode 4 --data-dir '" + (dir / "d") + "' --dump-state '" +
                       (dir / "s.json") + "'"),
            0);
  auto state = nlohmann::json::parse(ReadFile(dir / "s.json"));
  EXPECT_EQ(state["prefs"]["Mode"], 4);
}

}  // namespace

namespace {

TEST(HeadlessRun, TapOnAMissingElementWarnsAndGoesOn) {
  TempDir dir;
  WriteFile(dir / "s.txt", "3 tap btn_nowhere\n");
  ASSERT_EQ(RunRimvale("--headless --frames 6 --data-dir '" + (dir / "d") + "' --script '" + (dir / "s.txt") +
                       "' --dump-state '" + (dir / "s.json") + "'"),
            0);
  auto state = nlohmann::json::parse(ReadFile(dir / "s.json"));
  // Reaching frame 6 shows that the run went on past the failed tap at frame 3.
  EXPECT_EQ(state["frame"], 6);
  bool warned = false;
  // Level and text must match in the same log entry, and one such entry is enough.
  for (auto& l : state["log"])
    warned |= l["level"] == "warn" &&
              std::string(l["text"]).find("no visible interface element named 'btn_nowhere'") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace

namespace {

TEST(HeadlessRun, ResetProgressAsksUnlessYes) {
  TempDir dir;
  const std::string data = "--data-dir '" + (dir / "d") + "'";
  ASSERT_EQ(RunRimvale("--headless --frames 2 --mode 3 " + data), 0);
  // Reads the stored preferences by way of a one-frame run on the same data directory. No --mode
  // is passed, as that would store a mode and hide what was there. Each call is a real run of the
  // game, with its own dump file.
  auto prefsAfter = [&](const std::string& name) {
    RunRimvale("--headless --frames 1 " + data + " --dump-state '" + (dir / name) + "'");
    return nlohmann::json::parse(ReadFile(dir / name))["prefs"];
  };
  ASSERT_EQ(prefsAfter("a.json")["Mode"], 3);

  WriteFile(dir / "no.txt", "n\n");
  EXPECT_EQ(RunRimvale("--reset-progress " + data + " < '" + (dir / "no.txt") + "'"), 1);
  // An input that ends without an answer counts as a no, just like the "n" above.
  EXPECT_EQ(RunRimvale("--reset-progress " + data + " < /dev/null"), 1);
  EXPECT_EQ(prefsAfter("b.json")["Mode"], 3);

  WriteFile(dir / "yes.txt", "YES\n");
  EXPECT_EQ(RunRimvale("--reset-progress " + data + " < '" + (dir / "yes.txt") + "'"), 0);
  // A run after the reset may store a mode of its own, so the test accepts a missing Mode as well
  // as one other than 3.
  EXPECT_FALSE(prefsAfter("c.json").contains("Mode") && prefsAfter("c.json")["Mode"] == 3);

  // Stores a new value, so that the second reset has something to remove.
  ASSERT_EQ(RunRimvale("--headless --frames 1 --mode 5 " + data), 0);
  // The same empty input declined the reset earlier; code 0 now shows that --yes does not depend
  // on an answer.
  EXPECT_EQ(RunRimvale("--reset-progress --yes " + data + " < /dev/null"), 0);
  EXPECT_NE(prefsAfter("d.json").value("Mode", -1), 5);
  EXPECT_EQ(RunRimvale("--yes"), 2);  // --yes belongs to --reset-progress
}

}  // namespace

namespace {

TEST(HeadlessRun, NotificationsListsWhatGoingToTheBackgroundScheduled) {
  TempDir dir;
  const std::string data = "--data-dir '" + (dir / "d") + "'";
  EXPECT_EQ(rv::testing::RimvaleStdout("--notifications " + data), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "d"));  // listing creates nothing

  WriteFile(dir / "bg.txt", "2 background\n");
  ASSERT_EQ(RunRimvale("--headless --frames 4 " + data + " --script '" + (dir / "bg.txt") + "'"), 0);
  // The game has already exited, so this separate process can only know the reminders from what
  // was kept in the data directory.
  std::string list = rv::testing::RimvaleStdout("--notifications " + data);
  // One line for each reminder, the same seven that the state dump test counts as schedule calls.
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 7) << list;
  EXPECT_EQ(list.rfind("1\t", 0), 0u) << list;

  WriteFile(dir / "fg.txt", "1 background\n2 foreground\n");
  ASSERT_EQ(RunRimvale("--headless --frames 4 " + data + " --script '" + (dir / "fg.txt") + "'"), 0);
  // Seven reminders were still stored from the run before, so an empty list means that those are
  // gone as well as the ones this run scheduled at frame 1.
  EXPECT_EQ(rv::testing::RimvaleStdout("--notifications " + data), "");
}

}  // namespace
