/*
 * Keeps the best scores and the achievements in an SQLite database in memory and saves it to a
 * file after writes. Open tries the file and falls back to a database without one, so the other
 * methods go on working for the run. Prepare compiles the statements once per opened database; the
 * methods bind, step and reset them, and a statement left without its reset could not be bound
 * again. Finalize has to drop them before the database closes. A null db_ means closed, and reads
 * then come back empty while writes report failure.
 */
#include "platform/desktop/GameServicesStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteFile.h"

namespace rv::platform {
namespace {

using sqlitefile::MoveAside;

namespace fs = std::filesystem;

// Marks the file as ours in the SQLite header ("RVSV"), so a foreign database in its place
// is recognised and kept instead of being written into.
constexpr int64_t kApplicationId = 0x52565356;
// Has to change together with the user_version set in kSchemaSql.
constexpr int64_t kSchemaVersion = 1;

// One transaction creates the tables and sets both header numbers, so a store is made whole or not
// at all. The primary key over board and score is what makes a repeated score a conflict, on which
// the insert statement relies. STRICT has SQLite enforce the column types.
constexpr const char* kSchemaSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE scores(leaderboard TEXT NOT NULL, score INTEGER NOT NULL,"
    " reported_ms INTEGER NOT NULL, PRIMARY KEY(leaderboard, score)) STRICT, WITHOUT ROWID;"
    "CREATE TABLE achievements(id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL,"
    " steps INTEGER NOT NULL, unlocked_ms INTEGER NOT NULL, updated_ms INTEGER NOT NULL)"
    " STRICT, WITHOUT ROWID;"
    "PRAGMA application_id=1381389142;"
    "PRAGMA user_version=1;"
    "COMMIT;";
// The schema text needs the id as a decimal literal; this keeps the two spellings equal.
static_assert(kApplicationId == 1381389142);

constexpr sqlitefile::StoreDef kStore{kApplicationId, kSchemaVersion, kSchemaSql, "store", true};

// The length is passed because a string_view need not end in a zero byte. SQLITE_TRANSIENT makes
// SQLite copy the text, so the view only has to live through this call.
void BindText(sqlite3_stmt* s, int i, std::string_view t) {
  sqlite3_bind_text(s, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// The type is asked for because sqlite3_column_int64 would quietly convert text or a null to a
// number.
bool IsInt(sqlite3_stmt* s, int col) { return sqlite3_column_type(s, col) == SQLITE_INTEGER; }

// A row that is not what this store writes is skipped with an error, never read as one.
std::optional<AchievementRecord> ReadAchievement(sqlite3_stmt* s) {
  const int percentType = sqlite3_column_type(s, 1);
  const double percent = sqlite3_column_double(s, 1);
  const int64_t steps = sqlite3_column_int64(s, 2);
  // The range test is written as a negation so that a NaN fails it too. The steps are compared as
  // 64-bit values here, which makes the narrowing cast below lossless.
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT || (percentType != SQLITE_FLOAT && percentType != SQLITE_INTEGER) ||
      !(percent >= 0 && percent <= 100) || !IsInt(s, 2) || steps < INT32_MIN || steps > INT32_MAX || !IsInt(s, 3) ||
      !IsInt(s, 4)) {
    log::Error("services store: an achievement row that is not one was skipped");
    return std::nullopt;
  }
  AchievementRecord r;
  // Passing the byte count keeps an id with a zero byte inside from being cut short.
  r.id.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  r.percent = percent;
  r.steps = static_cast<int32_t>(steps);
  r.unlockedUnixMs = sqlite3_column_int64(s, 3);
  r.updatedUnixMs = sqlite3_column_int64(s, 4);
  return r;
}

}  // namespace

GameServicesStore::GameServicesStore() : store_(kStore) {}
GameServicesStore::~GameServicesStore() { Close(); }

// Safe to repeat: a statement that is already empty stays empty.
void GameServicesStore::Finalize() {
  for (sqlitefile::Statement* s :
       {&insertScore_, &trimScores_, &topScores_, &getAchievement_, &allAchievements_, &putAchievement_})
    s->reset();
}

// The statements belong to the connection, so they go first. movedAside_ is left alone, so it can
// still be asked for after a fallback to memory.
void GameServicesStore::Close() {
  Finalize();
  store_.Close();
  db_ = nullptr;
  path_.clear();
}

// Stops at the first statement that does not compile and leaves the earlier ones in place; both
// callers then reach Close, which drops them.
bool GameServicesStore::Prepare() {
  struct Item {
    sqlitefile::Statement* stmt;
    const char* sql;
  };
  // OR IGNORE leaves an existing row for the same board and score untouched, so it keeps its first
  // time. OR REPLACE rewrites an achievement's whole row, so the caller must supply all its
  // fields.
  const Item items[] = {
      {&insertScore_, "INSERT OR IGNORE INTO scores(leaderboard, score, reported_ms) VALUES(?1, ?2, ?3)"},
      {&trimScores_,
       "DELETE FROM scores WHERE leaderboard = ?1 AND score NOT IN"
       " (SELECT score FROM scores WHERE leaderboard = ?1 ORDER BY score DESC LIMIT ?2)"},
      {&topScores_,
       "SELECT score, reported_ms FROM scores WHERE leaderboard = ?1"
       " ORDER BY score DESC, reported_ms ASC LIMIT ?2"},
      {&getAchievement_,
       "SELECT id, percent, steps, unlocked_ms, updated_ms FROM achievements WHERE id = ?1"},
      {&allAchievements_,
       "SELECT id, percent, steps, unlocked_ms, updated_ms FROM achievements ORDER BY id"},
      {&putAchievement_,
       "INSERT OR REPLACE INTO achievements(id, percent, steps, unlocked_ms, updated_ms)"
       " VALUES(?1, ?2, ?3, ?4, ?5)"},
  };
  for (const Item& it : items) {
    int rc = SQLITE_OK;
    *it.stmt = sqlitefile::Prepare(db_, it.sql, rc, true);
    if (rc != SQLITE_OK) return false;
  }
  return true;
}

// Whatever was open is closed first, so even a failed Open does not leave the old store in use.
bool GameServicesStore::Open(const fs::path& dir, std::string* error) {
  Close();
  movedAside_.clear();
  const fs::path file = dir / kFileName;
  // The reason arrives as a string of its own, because OpenInMemory closes the database that an
  // SQLite message would point into.
  auto refuse = [&](const std::string& why) {
    const std::string text = "scores and achievements cannot be kept in " + file.string() + ": " + why;
    log::Error("{}", text);
    if (error) *error = text;
    OpenInMemory();
    return false;
  };
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return refuse("the folder does not exist");
  std::string reason;
  const bool kept = store_.Open(file, reason);
  // Taken before the result is looked at, so a file that was moved is reported even when the
  // opening then failed.
  movedAside_ = store_.movedAside();
  if (!kept) return refuse(reason);
  db_ = store_.db();
  if (!Prepare()) return refuse(sqlite3_errmsg(db_));
  // Set last, so a path stands for a file whose statements all compiled; after a fallback it stays
  // empty.
  path_ = file;
  return true;
}

// If this fails too, the store ends up closed. The message is logged before Close because it
// belongs to the connection.
void GameServicesStore::OpenInMemory() {
  Close();
  store_.OpenInMemory();
  db_ = store_.db();
  if (db_ && Prepare()) return;
  log::Error("services store: no in-memory database: {}", db_ ? sqlite3_errmsg(db_) : "out of memory");
  Close();
}

// Insert, trim and commit form one transaction, and each step runs only if rc is still
// SQLITE_DONE. On a full board holding 100, 90 and so on down to 10, a report of 5 is inserted,
// trimmed away again as the eleventh and committed, and the call returns 100.
std::optional<ScoreEntry> GameServicesStore::ReportScore(std::string_view leaderboard, int64_t score,
                                                         int64_t nowUnixMs) {
  if (!db_) return std::nullopt;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    log::Error("services store: {}", sqlite3_errmsg(db_));
    return std::nullopt;
  }
  BindText(insertScore_.get(), 1, leaderboard);
  sqlite3_bind_int64(insertScore_.get(), 2, score);
  sqlite3_bind_int64(insertScore_.get(), 3, nowUnixMs);
  int rc = sqlite3_step(insertScore_.get());
  // A statement that has been stepped must be reset before it can take new values.
  sqlite3_reset(insertScore_.get());
  if (rc == SQLITE_DONE) {
    BindText(trimScores_.get(), 1, leaderboard);
    sqlite3_bind_int(trimScores_.get(), 2, kKeptScores);
    rc = sqlite3_step(trimScores_.get());
    sqlite3_reset(trimScores_.get());
  }
  // Turns the result of sqlite3_exec into SQLITE_DONE, so one test below covers all three steps.
  if (rc == SQLITE_DONE) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK
                                  ? SQLITE_DONE
                                  : SQLITE_ERROR;
  if (rc != SQLITE_DONE) {
    // Logged before the rollback, which would replace the connection's error message.
    log::Error("services store: score for {} not kept: {}", leaderboard, sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return std::nullopt;
  }
  store_.Save();  // a refused save is warned about and tried again with the next write
  // Gives the board's best, not the score just reported: 50 on a board led by 80 returns 80.
  return Best(leaderboard);
}

template <class Fn>
void GameServicesStore::ForTopScores(std::string_view leaderboard, int limit, Fn&& fn) const {
  // fn runs while topScores_ is in the middle of its rows, so it must not ask for scores itself. A
  // limit of 0 gives no rows, and SQLite takes a negative one as no limit.
  if (!db_) return;
  BindText(topScores_.get(), 1, leaderboard);
  sqlite3_bind_int(topScores_.get(), 2, limit);
  while (sqlite3_step(topScores_.get()) == SQLITE_ROW) {
    if (!IsInt(topScores_.get(), 0) || !IsInt(topScores_.get(), 1)) {
      log::Error("services store: a score row of {} that is not one was skipped", leaderboard);
      continue;
    }
    fn(ScoreEntry{sqlite3_column_int64(topScores_.get(), 0), sqlite3_column_int64(topScores_.get(), 1)});
  }
  // Ends the read, which would otherwise stay open on the connection.
  sqlite3_reset(topScores_.get());
}

std::vector<ScoreEntry> GameServicesStore::TopScores(std::string_view leaderboard, int limit) const {
  std::vector<ScoreEntry> out;
  ForTopScores(leaderboard, limit, [&out](const ScoreEntry& e) { out.push_back(e); });
  return out;
}

std::optional<ScoreEntry> GameServicesStore::Best(std::string_view leaderboard) const {
  // Read on every post (each basket of a mode that posts): no list for one row.
  std::optional<ScoreEntry> best;
  ForTopScores(leaderboard, 1, [&best](const ScoreEntry& e) { best = e; });
  return best;
}

// The id is the primary key, so one step finds the row or nothing. A malformed row looks like a
// missing one to the caller, apart from the log line.
std::optional<AchievementRecord> GameServicesStore::Achievement(std::string_view id) const {
  if (!db_) return std::nullopt;
  BindText(getAchievement_.get(), 1, id);
  std::optional<AchievementRecord> r;
  if (sqlite3_step(getAchievement_.get()) == SQLITE_ROW) r = ReadAchievement(getAchievement_.get());
  sqlite3_reset(getAchievement_.get());
  return r;
}

std::vector<AchievementRecord> GameServicesStore::Achievements() const {
  std::vector<AchievementRecord> out;
  if (!db_) return out;
  while (sqlite3_step(allAchievements_.get()) == SQLITE_ROW)
    if (auto r = ReadAchievement(allAchievements_.get())) out.push_back(std::move(*r));
  sqlite3_reset(allAchievements_.get());
  return out;
}

// A single statement is its own transaction, so no BEGIN is needed. The percent must lie within
// 0..100, because ReadAchievement skips a row outside that range.
bool GameServicesStore::PutAchievement(const AchievementRecord& r) {
  if (!db_) return false;
  BindText(putAchievement_.get(), 1, r.id);
  sqlite3_bind_double(putAchievement_.get(), 2, r.percent);
  sqlite3_bind_int(putAchievement_.get(), 3, r.steps);
  sqlite3_bind_int64(putAchievement_.get(), 4, r.unlockedUnixMs);
  sqlite3_bind_int64(putAchievement_.get(), 5, r.updatedUnixMs);
  const int rc = sqlite3_step(putAchievement_.get());
  sqlite3_reset(putAchievement_.get());
  if (rc != SQLITE_DONE) {
    log::Error("services store: achievement {} not kept: {}", r.id, sqlite3_errmsg(db_));
    return false;
  }
  store_.Save();  // a refused save is warned about and tried again with the next write
  return true;
}

bool GameServicesStore::EraseAll() {
  if (!db_) return false;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE; DELETE FROM scores; DELETE FROM achievements; COMMIT;", nullptr, nullptr,
                   nullptr) == SQLITE_OK)
    return store_.Save();
  log::Error("services store: scores and achievements not erased: {}", sqlite3_errmsg(db_));
  // sqlite3_exec stops at the first statement that fails, before COMMIT. This ends the transaction
  // left open, which would make the next BEGIN fail.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace rv::platform
