/*
 * Exercises the SQLite store for scores and achievements: what it keeps, what survives a reopen
 * and what happens when its file cannot be used. Tests that need persistence open a store in a
 * temporary folder, let it close, then open a second one on the same folder. A file the store
 * cannot use is renamed aside and replaced by a new one, while a folder that is missing leaves the
 * store working in memory. Times are passed in by the caller, so expected entries are exact.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

#include "platform/desktop/GameServicesStore.h"
#include "tests/support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using rv::platform::AchievementRecord;
using rv::platform::GameServicesStore;
using rv::platform::ScoreEntry;

TEST(GameServicesStore, BestScoresSurviveReopeningWithTheTimeTheyWereFirstReached) {
  rv::testing::TempDir dir;
  {
    GameServicesStore store;
    ASSERT_TRUE(store.Open(dir.path));
    EXPECT_EQ(store.path(), dir.path / GameServicesStore::kFileName);
    // ReportScore returns the best entry standing after the report, which need not be the score
    // just reported.
    EXPECT_EQ(store.ReportScore("lb.a", 12, 1000), (ScoreEntry{12, 1000}));
    EXPECT_EQ(store.ReportScore("lb.a", 7, 2000), (ScoreEntry{12, 1000})) << "a lower score keeps the best";
    EXPECT_EQ(store.ReportScore("lb.a", 12, 3000), (ScoreEntry{12, 1000})) << "the same score keeps its first time";
    EXPECT_EQ(store.ReportScore("lb.b", -3, 4000), (ScoreEntry{-3, 4000})) << "boards are separate";
  }
  GameServicesStore reopened;
  ASSERT_TRUE(reopened.Open(dir.path));
  EXPECT_TRUE(reopened.movedAside().empty());
  EXPECT_EQ(reopened.Best("lb.a"), (ScoreEntry{12, 1000}));
  // The 7 did not change the best but is still listed. The second 12 added no entry of its own, so
  // a repeated score appears once.
  EXPECT_EQ(reopened.TopScores("lb.a"), (std::vector<ScoreEntry>{{12, 1000}, {7, 2000}}));
  EXPECT_EQ(reopened.Best("lb.b"), (ScoreEntry{-3, 4000}));
  EXPECT_FALSE(reopened.Best("lb.none"));
  EXPECT_EQ(reopened.ReportScore("lb.a", 40, 5000), (ScoreEntry{40, 5000}));
}

TEST(GameServicesStore, KeepsOnlyTheBestScoresOfEachBoard) {
  GameServicesStore store;
  store.OpenInMemory();
  // Scores rise from 1, each with itself as its time. Five more than the limit are reported, so 1
  // to 5 drop out and 6 is the lowest left.
  for (int i = 1; i <= GameServicesStore::kKeptScores + 5; ++i) store.ReportScore("lb", i, i);
  store.ReportScore("other", 1, 1);
  // The explicit 100 has to be at least kKeptScores, or the size check below would measure the
  // request and not what is stored.
  std::vector<ScoreEntry> top = store.TopScores("lb", 100);
  ASSERT_EQ(top.size(), static_cast<size_t>(GameServicesStore::kKeptScores));
  EXPECT_EQ(top.front().score, GameServicesStore::kKeptScores + 5);
  EXPECT_EQ(top.back().score, 6);
  EXPECT_EQ(store.TopScores("other").size(), 1u);
  // A score below the kept ones does not enter and changes nothing.
  store.ReportScore("lb", 2, 99);
  EXPECT_EQ(store.TopScores("lb", 100), top);
}

TEST(GameServicesStore, AchievementsRoundTrip) {
  rv::testing::TempDir dir;
  AchievementRecord r{"ach.collector", 100.0, 3, 1234, 1250};
  {
    GameServicesStore store;
    ASSERT_TRUE(store.Open(dir.path));
    EXPECT_FALSE(store.Achievement("ach.collector"));
    EXPECT_TRUE(store.PutAchievement({"ach.b", 40.0, 0, 0, 10}));
    EXPECT_TRUE(store.PutAchievement(r));
  }
  GameServicesStore store;
  ASSERT_TRUE(store.Open(dir.path));
  EXPECT_EQ(store.Achievement("ach.collector"), r);
  ASSERT_EQ(store.Achievements().size(), 2u);
  EXPECT_EQ(store.Achievements()[0].id, "ach.b");
}

// Writes `bytes` as the store file, or a foreign SQLite database when `bytes` is empty.
void PlantFile(const fs::path& file, const std::string& bytes) {
  if (!bytes.empty()) {
    rv::testing::WriteFile(file.string(), bytes);
    return;
  }
  sqlite3* db = nullptr;
  // ASSERT returns from this helper only, which is also why it must return void; the caller goes
  // on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine');", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  // Closed before the caller reads the file, so the bytes it compares later are those of a file at
  // rest.
  sqlite3_close(db);
}

TEST(GameServicesStore, AnUnreadableFileIsKeptAsideAndAFreshStoreStarts) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Two kinds of unusable file: one that is not SQLite at all, and one that is valid SQLite but
  // holds someone else's tables. The second must not be adopted or altered just because it opens.
  const Case cases[] = {
      {"garbage", std::string(4096, 'x')},
      {"another program's database", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rv::testing::TempDir dir;
    const fs::path file = dir.path / GameServicesStore::kFileName;
    PlantFile(file, c.bytes);
    const std::string before = rv::testing::ReadFile(file.string());
    GameServicesStore store;
    ASSERT_TRUE(store.Open(dir.path));
    ASSERT_FALSE(store.movedAside().empty());
    EXPECT_EQ(rv::testing::ReadFile(store.movedAside().string()), before) << "kept byte for byte";
    // Only the fixed part of the name is checked; what follows "corrupt-" is left open.
    EXPECT_NE(store.movedAside().filename().string().find("services.sqlite3.corrupt-"), std::string::npos);
    EXPECT_EQ(store.ReportScore("lb", 5, 1), (ScoreEntry{5, 1}));
    // The first store lets go of the file before the second opens it, so the score read below
    // comes from disk.
    store.Close();
    GameServicesStore again;
    ASSERT_TRUE(again.Open(dir.path));
    // The replacement must be a file the store recognises as its own, or each start would move
    // another one aside.
    EXPECT_TRUE(again.movedAside().empty());
    EXPECT_EQ(again.Best("lb"), (ScoreEntry{5, 1}));
  }
}

TEST(GameServicesStore, AMissingFolderFallsBackToMemoryWithAReason) {
  rv::testing::TempDir dir;
  GameServicesStore store;
  std::string error;
  EXPECT_FALSE(store.Open(dir.path / "missing", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  // A false return from Open does not mean a closed store: calls still work, and the empty path is
  // how a caller can tell that nothing is being saved.
  EXPECT_TRUE(store.isOpen());
  EXPECT_TRUE(store.path().empty());
  EXPECT_EQ(store.ReportScore("lb", 3, 1), (ScoreEntry{3, 1}));
}

}  // namespace
