// A full disk is not a damaged file: the three stores keep their files where they are, play
// on from memory with one warning, and write everything once the disk takes writes again.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/Outbox.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using rv::PrefStore;
using rv::platform::GameServicesStore;
using rv::platform::Outbox;
using rv::platform::ScoreEntry;
using rv::testing::FullDiskVfs;
using rv::testing::ReadFile;
using rv::testing::TempDir;
using rv::testing::WriteFile;

// Counts the warnings and errors that contain the text, looking no further back than the latest
// 200 log lines. Each comparison adds 1 or 0.
size_t CountLogged(const std::string& text) {
  size_t n = 0;
  for (const auto& line : rv::log::Recent(200))
    n += line.level >= rv::log::Level::Warn && line.text.find(text) != std::string::npos;
  return n;
}

// A store set aside is known by ".corrupt-" in its file name.
size_t CountMovedAside(const fs::path& dir) {
  size_t n = 0;
  for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(".corrupt-") != std::string::npos;
  return n;
}

// Checks entry by entry, rather than through the count, so that a failure names the file.
void ExpectNothingMovedAside(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
}

rv::platform::ScheduledNotification Reminder(int32_t id, const char* message) {
  rv::platform::ScheduledNotification n;
  n.id = id;
  // The product is taken in 64 bits, as a large id times 1000 would overflow 32. Id 2 is due at
  // 2000.
  n.dueUnixMs = int64_t{1000} * id;
  n.title = "Rimvale";
  n.message = message;
  return n;
}

TEST(StoresOnAFullDisk, PreferencesFullAtStartAreReadKeptAndWrittenLater) {
  TempDir dir;
  {
    // This first store is gone before the file is read, so the bytes kept for comparison are those
    // of a finished save.
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path));
    s.SetInt("Coins", 500);
    s.SetInt("Score_LEVELS", 7);
    ASSERT_TRUE(s.Flush());
  }
  const std::string before = ReadFile(dir / "prefs.sqlite3");
  // Declared ahead of the store under test, so it is destroyed after it and is still there when
  // the store closes.
  FullDiskVfs disk;
  disk.SetFull(true);
  PrefStore s;
  std::string error;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(s.Open(dir.path, &error)) << error;
  // Opening on a full disk succeeds: the saved values are readable and the store only notes that
  // writes are waiting.
  EXPECT_TRUE(s.waiting());
  EXPECT_TRUE(s.movedAside().empty());
  EXPECT_EQ(s.GetInt("Coins"), 500);
  EXPECT_EQ(s.GetInt("Score_LEVELS"), 7);
  s.SetInt("Coins", 510);
  EXPECT_FALSE(s.Flush());
  // Set between two refused flushes, to show that a value added while already waiting is kept as
  // well.
  s.SetInt("Mode", 3);
  EXPECT_FALSE(s.Flush());
  testing::internal::GetCapturedStderr();
  EXPECT_GT(disk.refused(), 0);
  // Two flushes were refused, yet the log holds a single warning for this path.
  EXPECT_EQ(CountLogged("progress cannot be saved to " + (dir / "prefs.sqlite3")), 1u) << "one warning";
  EXPECT_EQ(ReadFile(dir / "prefs.sqlite3"), before);
  ExpectNothingMovedAside(dir.path);

  disk.SetFull(false);
  // One flush writes all that was held back: Coins goes from 500 to 510 and Mode appears, while
  // the untouched score stays 7.
  EXPECT_TRUE(s.Flush());
  EXPECT_FALSE(s.waiting());
  s.Close();
  PrefStore again;
  ASSERT_TRUE(again.Open(dir.path));
  EXPECT_EQ(again.GetInt("Coins"), 510);
  EXPECT_EQ(again.GetInt("Score_LEVELS"), 7);
  EXPECT_EQ(again.GetInt("Mode"), 3);
}

TEST(StoresOnAFullDisk, PreferencesFilledMidRunAndAFreshFolderLoseNothing) {
  // With a fresh folder the disk is full before the store opens, so even Coins 40 cannot be saved.
  // In the other round 40 reaches the file and only the later changes are refused. Both must end
  // with 45.
  for (bool fresh : {false, true}) {
    SCOPED_TRACE(fresh ? "fresh folder, full from the start" : "disk fills during play");
    TempDir dir;
    FullDiskVfs disk;
    PrefStore s;
    disk.SetFull(fresh);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(s.Open(dir.path));
    s.SetInt("Coins", 40);
    // The first flush succeeds only in the round where the disk still has room.
    EXPECT_EQ(s.Flush(), !fresh);
    disk.SetFull(true);
    s.SetInt("Coins", 45);
    s.SetString("Name", "Ann");
    EXPECT_FALSE(s.Flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.GetInt("Coins"), 45);
    disk.SetFull(false);
    EXPECT_TRUE(s.Flush());
    s.Close();
    PrefStore again;
    ASSERT_TRUE(again.Open(dir.path));
    EXPECT_EQ(again.GetInt("Coins"), 45);
    EXPECT_EQ(again.GetString("Name"), "Ann");
    ExpectNothingMovedAside(dir.path);
  }
}

TEST(StoresOnAFullDisk, ScoresAndAchievementsAreKeptAndSavedWithTheNextWrite) {
  TempDir dir;
  {
    GameServicesStore store;
    ASSERT_TRUE(store.Open(dir.path));
    ASSERT_TRUE(store.ReportScore("lb", 30, 1));
  }
  const std::string before = ReadFile(dir / GameServicesStore::kFileName);
  FullDiskVfs disk;
  disk.SetFull(true);
  {
    GameServicesStore store;
    std::string error;
    ASSERT_TRUE(store.Open(dir.path, &error)) << error;
    EXPECT_TRUE(store.movedAside().empty());
    EXPECT_EQ(store.Best("lb"), (ScoreEntry{30, 1}));
    // The answer comes from memory: 50 beats the 30 read from the file, while the file itself
    // stays as it was.
    EXPECT_EQ(store.ReportScore("lb", 50, 2), (ScoreEntry{50, 2}));  // played on in memory
    EXPECT_TRUE(store.PutAchievement({"first", 100, 1, 2, 2}));
    EXPECT_EQ(ReadFile(dir / GameServicesStore::kFileName), before);
    EXPECT_EQ(CountLogged("services.sqlite3 cannot be written now"), 1u);
    disk.SetFull(false);
    // A score of 10 is no new best, but its write also carries the 50 and the achievement held in
    // memory. The file then lists 10, 30 and 50.
    EXPECT_TRUE(store.ReportScore("lb", 10, 3));
  }
  GameServicesStore again;
  ASSERT_TRUE(again.Open(dir.path));
  EXPECT_EQ(again.TopScores("lb").size(), 3u);
  EXPECT_EQ(again.Best("lb"), (ScoreEntry{50, 2}));
  EXPECT_TRUE(again.Achievement("first"));
  ExpectNothingMovedAside(dir.path);
}

TEST(StoresOnAFullDisk, ADiskThatFillsDuringPlayKeepsTheScoresFileWholeUntilSpaceIsBack) {
  TempDir dir;
  FullDiskVfs disk;
  GameServicesStore store;
  ASSERT_TRUE(store.Open(dir.path));
  ASSERT_TRUE(store.ReportScore("lb", 30, 1));
  disk.SetFull(true);
  EXPECT_EQ(store.ReportScore("lb", 50, 2), (ScoreEntry{50, 2}));
  EXPECT_EQ(store.Best("lb"), (ScoreEntry{50, 2}));
  {
    // Space is back, but the first store has made no write since, so its 50 exists only in its
    // memory and the reader finds 30.
    disk.SetFull(false);  // another reader of the file meanwhile sees the last good save
    GameServicesStore reader;
    ASSERT_TRUE(reader.Open(dir.path));
    EXPECT_EQ(reader.Best("lb"), (ScoreEntry{30, 1}));
    EXPECT_TRUE(reader.movedAside().empty());
    reader.Close();
  }
  // This write brings the held 50 along with the new 40, so with the 30 already saved three scores
  // are found below.
  EXPECT_TRUE(store.ReportScore("lb", 40, 3));
  store.Close();
  GameServicesStore again;
  ASSERT_TRUE(again.Open(dir.path));
  EXPECT_EQ(again.TopScores("lb").size(), 3u);
  ExpectNothingMovedAside(dir.path);
}

TEST(StoresOnAFullDisk, TheOutboxIsSavedAtTheEndOnceSpaceIsBack) {
  TempDir dir;
  {
    Outbox box;
    box.SetDataDirectory(dir.path);
    ASSERT_TRUE(box.AddNotification(Reminder(1, "before")));
  }
  FullDiskVfs disk;
  disk.SetFull(true);
  {
    Outbox box;
    box.SetDataDirectory(dir.path);
    EXPECT_TRUE(box.AddNotification(Reminder(2, "while full")));
    EXPECT_EQ(box.path(), dir.path / Outbox::kFileName);
    // One reminder came from the file and one is held in memory. The listing below reads only the
    // file and so finds one.
    EXPECT_EQ(box.Notifications().size(), 2u);
    std::string error;
    auto listed = Outbox::ReadNotifications(dir.path, &error);
    ASSERT_TRUE(listed) << error;
    EXPECT_EQ(listed->size(), 1u);
    // Space must return before the scope ends, and no call on the box follows, so the second
    // reminder can reach the file only through the destructor.
    disk.SetFull(false);  // the outbox's end saves what is left
  }
  std::string error;
  auto listed = Outbox::ReadNotifications(dir.path, &error);
  ASSERT_TRUE(listed) << error;
  EXPECT_EQ(listed->size(), 2u);
  ExpectNothingMovedAside(dir.path);
}

// Moving the damaged file aside needs no room; starting the fresh one does. Both stores play on
// from memory and write the fresh file once the disk takes writes again.
TEST(StoresOnAFullDisk, ADamagedFileIsMovedAsideAndTheFreshOneWrittenOnceSpaceIsBack) {
  {
    TempDir dir;
    WriteFile(dir / "prefs.sqlite3", "not a database at all");
    FullDiskVfs disk;
    disk.SetFull(true);
    PrefStore s;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(s.Open(dir.path));
    testing::internal::GetCapturedStderr();
    // Set aside even though the disk is full, while the fresh file is still owed, hence the
    // waiting flag.
    EXPECT_FALSE(s.movedAside().empty());
    EXPECT_TRUE(s.waiting());
    s.SetInt("Coins", 12);
    EXPECT_FALSE(s.Flush());
    disk.SetFull(false);
    EXPECT_TRUE(s.Flush());
    PrefStore again;
    ASSERT_TRUE(again.Open(dir.path));
    EXPECT_EQ(again.GetInt("Coins"), 12);
    // Exactly one: opening the store again accepts the fresh file and does not set it aside too.
    EXPECT_EQ(CountMovedAside(dir.path), 1u);
  }
  {
    TempDir dir;
    WriteFile(dir / Outbox::kFileName, "not a database at all");
    FullDiskVfs disk;
    disk.SetFull(true);
    {
      Outbox box;
      box.SetDataDirectory(dir.path);
      testing::internal::CaptureStderr();
      EXPECT_TRUE(box.AddNotification(Reminder(1, "while full")));
      testing::internal::GetCapturedStderr();
      EXPECT_EQ(box.path(), dir.path / Outbox::kFileName);
      // The damaged file gave no entries, so only the new reminder is listed.
      EXPECT_EQ(box.Notifications().size(), 1u);
      disk.SetFull(false);  // the outbox's end saves what is left
    }
    std::string error;
    auto listed = Outbox::ReadNotifications(dir.path, &error);
    ASSERT_TRUE(listed) << error;
    EXPECT_EQ(listed->size(), 1u);
    EXPECT_EQ(CountMovedAside(dir.path), 1u);
  }
}

}  // namespace
