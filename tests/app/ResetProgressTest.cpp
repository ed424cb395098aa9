// --reset-progress erases the leaderboards and the outbox along with the progress, and says
// what it erases before it asks.
#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/Outbox.h"
#include "tests/support/RunBinary.h"

namespace {

using rv::testing::RimvaleStdout;
using rv::testing::TempDir;
using rv::testing::WriteFile;

// Row counts of the three stores. The defaulted == compares member by member, so one comparison
// covers them all.
struct Counts {
  size_t prefs, scores, achievements, shares, addresses, notifications;
  bool operator==(const Counts&) const = default;
};

// Opens its own store objects on each call, so the numbers come from what is in the directory and
// not from objects the test wrote through. The checks are EXPECT because gtest's ASSERT macros
// return without a value and cannot be used in a function that returns one.
Counts Count(const std::filesystem::path& dir) {
  rv::PrefStore prefs;
  EXPECT_TRUE(prefs.Open(dir));
  rv::platform::GameServicesStore services;
  EXPECT_TRUE(services.Open(dir));
  rv::platform::Outbox outbox;
  outbox.SetDataDirectory(dir);
  return {prefs.Snapshot().size(), services.TopScores("board").size(), services.Achievements().size(),
          outbox.Shares().size(),  outbox.Addresses().size(),           outbox.Notifications().size()};
}

TEST(ResetProgress, ErasesLeaderboardsAndOutboxAfterListingThem) {
  TempDir dir;
  const std::filesystem::path data = dir.path / "d";
  std::filesystem::create_directory(data);
  {
    // The stores live in this inner block so that they are destroyed before Count and the game
    // process open the same directory.
    rv::PrefStore prefs;
    ASSERT_TRUE(prefs.Open(data));
    prefs.SetInt("Coins", 270);
    // The coin value has to be on disk before another process can see it.
    ASSERT_TRUE(prefs.Flush());
    rv::platform::GameServicesStore services;
    ASSERT_TRUE(services.Open(data));
    ASSERT_TRUE(services.ReportScore("board", 12, 1000));
    ASSERT_TRUE(services.PutAchievement({"first_basket", 100, 1, 1000, 1000}));
    rv::platform::Outbox outbox;
    outbox.SetDataDirectory(data);
    ASSERT_TRUE(outbox.AddShare({1000, "send", "image/png", "s", "t", "", "", ""}));
    ASSERT_TRUE(outbox.AddAddress({1000, "https://example.org", "https://example.org", "recorded"}));
    rv::platform::ScheduledNotification n;
    n.id = 4;
    n.title = "come back";
    ASSERT_TRUE(outbox.AddNotification(n));
  }
  // One entry went into each store above. Checking this first shows that the later zeros come from
  // the reset and not from writes that failed to land.
  const Counts full{1, 1, 1, 1, 1, 1};
  ASSERT_EQ(Count(data), full);

  // Becomes the game's standard input, answering the question with "n".
  WriteFile(dir / "no.txt", "n\n");
  const std::string args = "--reset-progress --data-dir '" + data.string() + "'";
  const std::string asked = RimvaleStdout(args + " < '" + (dir / "no.txt") + "'");
  for (const char* named : {"prefs.sqlite3", "services.sqlite3", "outbox.sqlite3", "leaderboards", "outbox",
                            "keeps the screenshots"})
    EXPECT_NE(asked.find(named), std::string::npos) << named << " not in:\n" << asked;
  EXPECT_LT(asked.find("outbox.sqlite3"), asked.find("[y/N]")) << "listed after asking:\n" << asked;
  // The refusal must leave every count as it was, even though the list of what would go has been
  // printed.
  EXPECT_EQ(Count(data), full);

  // Standard input is empty here, so the go-ahead can come only from --yes.
  const std::string done = RimvaleStdout(args + " --yes < /dev/null");
  EXPECT_NE(done.find("progress reset"), std::string::npos) << done;
  EXPECT_EQ(Count(data), (Counts{0, 0, 0, 0, 0, 0}));
}

}  // namespace
