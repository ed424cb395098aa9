// Store files whose contents are not what the game writes (crafted by hand, cut short) are
// set aside whole, never read as progress and never crash the game.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/Outbox.h"
#include "tests/support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using rv::platform::GameServicesStore;
using rv::platform::Outbox;
using rv::testing::ReadFile;
using rv::testing::TempDir;

// Builds a store file straight through SQLite, which creates it if absent. The connection is
// closed before returning, so the caller can read or move the finished file.
void Exec(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* msg = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
  sqlite3_free(msg);
  sqlite3_close(db);
}

TEST(StoreContents, ACraftedOrCutServicesFileIsSetAsideNotRead) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing; the directory
    // reaches them as the argument.
    void (*make)(const fs::path& dir);
  };
  const Case cases[] = {
      {"the store's mark, looser tables and a NULL achievement id",
       [](const fs::path& dir) {
         // Columns without a type or constraint take any value, so the NULL keys and the text
         // score go in. The right mark on the file must not be enough to have it read.
         Exec(dir / GameServicesStore::kFileName,
              "PRAGMA application_id=1381389142; PRAGMA user_version=1;"
              "CREATE TABLE scores(leaderboard, score, reported_ms);"
              "CREATE TABLE achievements(id, percent, steps, unlocked_ms, updated_ms);"
              "INSERT INTO achievements VALUES(NULL, 50, 1, 0, 0);"
              "INSERT INTO scores VALUES(NULL, 'many', NULL);");
       }},
      {"the store's tables, one of them not STRICT",
       [](const fs::path& dir) {
         // SQLite lets a TEXT primary key hold NULL in an ordinary table, while a STRICT one
         // refuses it. Leaving out that one word is what makes the insert below possible.
         Exec(dir / GameServicesStore::kFileName,
              "PRAGMA application_id=1381389142; PRAGMA user_version=1;"
              "CREATE TABLE scores(leaderboard TEXT NOT NULL, score INTEGER NOT NULL,"
              " reported_ms INTEGER NOT NULL, PRIMARY KEY(leaderboard, score)) STRICT, WITHOUT ROWID;"
              "CREATE TABLE achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL,"
              " steps INTEGER NOT NULL, unlocked_ms INTEGER NOT NULL, updated_ms INTEGER NOT NULL);"
              "INSERT INTO achievements VALUES(NULL, 50, 1, 0, 0);");
       }},
      {"a real store one byte short",
       [](const fs::path& dir) {
         {
           // The inner scope closes the store before its file is cut, so the cut falls on a
           // finished file.
           GameServicesStore store;
           ASSERT_TRUE(store.Open(dir));
           ASSERT_TRUE(store.ReportScore("lb", 5, 1));
         }
         const fs::path file = dir / GameServicesStore::kFileName;
         // A SQLite database is a whole number of pages, so losing one byte leaves the last page
         // incomplete.
         fs::resize_file(file, fs::file_size(file) - 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.make(dir.path);
    // A fatal failure inside a case's builder only returns from that builder, so the test has to
    // stop here itself.
    if (HasFatalFailure()) return;
    // Taken before the store opens, to prove that the file set aside holds the same bytes and
    // nothing was repaired or rewritten in it.
    const std::string before = ReadFile(dir / GameServicesStore::kFileName);
    GameServicesStore store;
    testing::internal::CaptureStderr();
    // Opening succeeds despite the bad file: it is moved away and an empty store takes its place,
    // which accepts writes at once.
    ASSERT_TRUE(store.Open(dir.path));
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(store.movedAside().empty());
    EXPECT_EQ(ReadFile(store.movedAside().string()), before);
    EXPECT_TRUE(store.Achievements().empty());
    EXPECT_FALSE(store.Best("lb"));
    EXPECT_TRUE(store.PutAchievement({"a", 10, 1, 0, 1}));
  }
}

TEST(StoreContents, ACraftedOutboxIsRefusedByTheListingAndSetAsideByTheGame) {
  TempDir dir;
  const fs::path file = dir.path / Outbox::kFileName;
  Exec(file,
       "PRAGMA application_id=1381388098; PRAGMA user_version=1;"
       "CREATE TABLE shares(seq INTEGER PRIMARY KEY, at_ms, action, mime, subject, body, stream, saved, chooser);"
       "CREATE TABLE addresses(seq INTEGER PRIMARY KEY, at_ms, requested, target, outcome);"
       "CREATE TABLE notifications(seq INTEGER PRIMARY KEY, id, delay_ms, due_ms, title, message, ticker, sound,"
       " vibrate, lights, big_icon, small_icon, color, execute_mode, activity);"
       "INSERT INTO notifications(id, title) VALUES(NULL, NULL);");
  std::string error;
  // The listing only reports the error and leaves the file where it is, which is why the outbox
  // below still finds it to set aside. The two steps cannot be swapped.
  EXPECT_FALSE(Outbox::ReadNotifications(dir.path, &error));
  EXPECT_NE(error.find("not the store's tables"), std::string::npos) << error;
  Outbox box;
  box.SetDataDirectory(dir.path);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(box.Notifications().empty());
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(box.movedAside().empty());
}

}  // namespace
