#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/MirroredStore.h"
#include "engine/prefs/SqliteHandle.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rv::platform {

/// One score on a leaderboard.
struct ScoreEntry {
  int64_t score = 0;
  int64_t reportedUnixMs = 0;  ///< wall clock when this score was first reached
  bool operator==(const ScoreEntry&) const = default;
};

/// The stored standing on one achievement.
struct AchievementRecord {
  std::string id;
  double percent = 0;          ///< 0..100
  int32_t steps = 0;
  int64_t unlockedUnixMs = 0;  ///< 0 while locked
  int64_t updatedUnixMs = 0;
  bool operator==(const AchievementRecord&) const = default;
};

/// The desktop game-services client's local player data in SQLite: `<dir>/services.sqlite3`
/// with the best scores of every leaderboard (the kKeptScores highest distinct scores, each
/// with the time it was first reached) and the achievements. The store is read and written in
/// memory and every write is saved to the file at once; a save the disk refuses (full, an I/O
/// error, a lock) is warned about once and tried again at the next write and at Close.
/// A file that cannot be read as this store (damaged, another program's database, tables
/// that are not this store's) is moved aside to `services.sqlite3.corrupt-<YYYYMMDDTHHMMSSZ>`
/// with its -wal/-shm/-journal files, reported on stderr and in the log, and replaced by a
/// fresh store; nothing is overwritten or deleted. A link in its place is refused. Every row
/// read is checked. Main thread only.
class GameServicesStore {
 public:
  static constexpr const char* kFileName = "services.sqlite3";
  static constexpr int kKeptScores = 10;  ///< per leaderboard

  GameServicesStore();
  ~GameServicesStore();
  GameServicesStore(const GameServicesStore&) = delete;
  GameServicesStore& operator=(const GameServicesStore&) = delete;

  /// Opens (or creates) the store in `dir`, which must exist. Returns false with `error`
  /// naming the path when no store can be had there at all (missing or read-only folder or
  /// file, a link, a file no one can read now); the store is then an in-memory one.
  bool Open(const std::filesystem::path& dir, std::string* error = nullptr);
  /// A fresh store that lives in memory only, until Close or Open.
  void OpenInMemory();
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  /// The file while one is open; empty in memory.
  const std::filesystem::path& path() const { return path_; }
  /// Where the last Open moved an unreadable file to; empty when it moved nothing.
  const std::filesystem::path& movedAside() const { return movedAside_; }

  /// Records `score` on `leaderboard` at `nowUnixMs`. A score already on the board keeps
  /// its first time; only the best kKeptScores remain. Returns the board's best afterwards;
  /// nullopt when not open or the write failed.
  std::optional<ScoreEntry> ReportScore(std::string_view leaderboard, int64_t score,
                                        int64_t nowUnixMs);
  std::optional<ScoreEntry> Best(std::string_view leaderboard) const;
  /// Highest first; ties by the earlier time.
  std::vector<ScoreEntry> TopScores(std::string_view leaderboard, int limit = kKeptScores) const;

  std::optional<AchievementRecord> Achievement(std::string_view id) const;
  /// Every stored achievement, by id.
  std::vector<AchievementRecord> Achievements() const;
  /// Inserts or replaces the record. False when not open or the write failed.
  bool PutAchievement(const AchievementRecord& r);
  /// Every score of every leaderboard and every achievement is deleted, in one commit.
  /// False when not open or the commit failed (then nothing was deleted).
  bool EraseAll();

 private:
  /// Calls fn(const ScoreEntry&) on the best `limit` well-formed rows of `leaderboard`, best first.
  template <class Fn>
  void ForTopScores(std::string_view leaderboard, int limit, Fn&& fn) const;
  bool Prepare();
  void Finalize();

  sqlitefile::MirroredStore store_;
  sqlite3* db_ = nullptr;  ///< store_'s in-memory database
  sqlitefile::Statement insertScore_;
  sqlitefile::Statement trimScores_;
  sqlitefile::Statement topScores_;
  sqlitefile::Statement getAchievement_;
  sqlitefile::Statement allAchievements_;
  sqlitefile::Statement putAchievement_;
  std::filesystem::path path_;
  std::filesystem::path movedAside_;
};

}  // namespace rv::platform
