#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace rv {

/// The persistent preference store: text key -> 32-bit int, 32-bit float or text.
/// Writes (sets, deletes, DeleteAll) live in memory until Flush, which commits them in one
/// SQLite transaction to `<dir>/prefs.sqlite3` (write-ahead log, synchronous=FULL: a flush
/// that returned true survives a killed process or a power cut). Reads always see the
/// unflushed writes. A file that is damaged (not a database, corrupt, failing the full
/// integrity check, tables or rows that are not the store's) is moved aside to
/// `prefs.sqlite3.corrupt-<YYYYMMDDTHHMMSSZ>` (with its -wal/-shm/-journal files), reported on
/// stderr and in the log, and replaced by a fresh store; nothing is overwritten or deleted.
/// A file that can be read but not written (a full disk, an I/O error, a lock) stays where it
/// is: the game plays on from memory with one warning and every flush tries again, so nothing
/// is lost once the disk takes writes again. A link in the store's place is refused.
/// The whole store is held in memory, so reads never touch the disk. Main thread only.
class PrefStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  /// An in-memory store that never touches disk (Flush keeps values in memory).
  PrefStore();
  /// Closes the file; unflushed writes are lost.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  /// Opens (or creates) the store in `dir`; the folder must exist. Whatever the store held
  /// before (an in-memory store's values, or another open file and its unflushed writes) is
  /// dropped, so open before the first write. A store that cannot be read is moved aside
  /// (see movedAside()) and a fresh one started; that still returns true, as does a file that
  /// can only be read now (see waiting()). Returns false with `error` set, naming the path,
  /// when no store can be had there at all (missing or unwritable folder, read-only file, a
  /// link, a file no one can read now); the store is then an empty in-memory one.
  bool Open(const std::filesystem::path& dir, std::string* error = nullptr);
  /// Back to the never-opened, empty in-memory state; unflushed writes are lost.
  void Close();
  /// True while a file is the store's, waiting() included.
  bool isOpen() const;
  /// True while the file could be read but not written: the values are in memory and the
  /// next flush opens the file again.
  bool waiting() const;
  /// The store file while open, empty otherwise.
  const std::filesystem::path& path() const { return path_; }
  /// Where the last Open moved an unreadable file to; empty when it moved nothing.
  const std::filesystem::path& movedAside() const { return movedAside_; }

  bool HasKey(std::string_view key) const;
  /// Type rules: a value read with the type it was written with is returned as is; an int
  /// read as float is converted to the nearest float; every other mismatch (float as int,
  /// number as text, text as number) and a missing key give `def`. Writing a key with
  /// another type replaces its type.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  void SetInt(std::string_view key, int32_t v);
  /// A NaN cannot be stored by SQLite: it is refused with a warning and the key keeps its
  /// old value. Infinities are stored.
  void SetFloat(std::string_view key, float v);
  /// Any bytes without NUL (normally UTF-8); stored as given.
  void SetString(std::string_view key, std::string_view v);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Commits every write since the last flush in one transaction. Returns false (and logs)
  /// when the commit failed; the writes are kept in memory for the next try.
  bool Flush();
  /// True when there are writes Flush has not committed yet.
  bool hasPendingWrites() const;

  /// A stretch of play the player does not own (the title's attract mode). BeginTrial
  /// flushes what is pending, then reads and writes go on as usual in memory while Flush
  /// commits nothing; EndTrial puts every value back as it was at BeginTrial. A process that
  /// dies in between leaves the file as it was. Returns false (and starts no trial) when the
  /// flush failed or a trial is already running.
  bool BeginTrial();
  /// Ends the trial; no-op without one.
  void EndTrial();
  bool inTrial() const;

  /// Every key with its value as the game sees it now (flushed plus unflushed writes).
  std::map<std::string, Value, std::less<>> Snapshot() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::filesystem::path path_;
  std::filesystem::path movedAside_;
};

}  // namespace rv
