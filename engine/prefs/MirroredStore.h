#pragma once
#include <filesystem>
#include <string>

#include "engine/prefs/SqliteFile.h"
#include "engine/prefs/SqliteHandle.h"

struct sqlite3;

namespace rv::sqlitefile {

/// A small SQLite store the game reads and writes in memory and saves whole to its file after
/// every change, so that a write the disk refuses (full, an I/O error, a lock) is never lost:
/// the game plays on from memory with one warning, and the next change (or Close) tries again
/// until the file has everything. Opening moves a damaged file aside (reported on stderr and
/// in the log) and starts a fresh one; a file that can be read but not written is read in
/// memory and written later. Holding the data folder (one copy of the game) makes memory the
/// whole truth. Main thread only.
class MirroredStore {
 public:
  /// `def` (and the texts it points to) must outlive the store.
  explicit MirroredStore(const StoreDef& def) : def_(def) {}
  /// Tries a last save, then closes.
  ~MirroredStore();
  MirroredStore(const MirroredStore&) = delete;
  MirroredStore& operator=(const MirroredStore&) = delete;

  /// Opens `file`. true when the store is kept in it (now, or once it can be written again:
  /// see waiting()); false with `reason` set when it cannot be, and the store is then an
  /// empty one in memory for this run (a link, a read-only file, a file no one can read now).
  bool Open(const std::filesystem::path& file, std::string& reason);
  /// A fresh store in memory only.
  void OpenInMemory();
  /// Tries a last save, then closes; the store is closed (db() null) afterwards.
  void Close();

  /// The in-memory database every read and write goes to; null when closed.
  sqlite3* db() const { return mem_.get(); }
  /// Writes the whole store to its file after a change; true when the file now has
  /// everything (always in memory only). On failure the first warning is logged and the next
  /// Save tries again.
  bool Save();

  /// The file the store is kept in; empty in memory only.
  const std::filesystem::path& path() const { return path_; }
  /// Where Open moved a damaged file; empty when nothing was moved.
  const std::filesystem::path& movedAside() const { return movedAside_; }
  /// True while the file lacks changes made in memory.
  bool waiting() const { return !saved_; }

 private:
  bool LoadFrom(sqlite3* src);
  bool Fresh();
  void Warn(const std::string& why);

  const StoreDef& def_;
  Database mem_;
  Database file_;
  bool saved_ = true;
  bool warned_ = false;
  std::filesystem::path path_;
  std::filesystem::path movedAside_;
};

}  // namespace rv::sqlitefile
