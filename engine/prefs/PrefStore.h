#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace rv {

/// The persistent preference store: text key -> 32-bit int, 32-bit float or text.
/// Writes live in memory until Flush, which commits them in one SQLite transaction to
/// `<dir>/prefs.sqlite3`. A file that cannot be opened or read is moved aside to
/// `prefs.sqlite3.corrupt-<time>`, reported on stderr and in the log, and replaced by a fresh
/// store. Main thread only.
class PrefStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  /// An in-memory store that never touches disk (Flush keeps values in memory).
  PrefStore();
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  /// Opens (or creates) the store in `dir`; the folder must exist. Returns false with `error`
  /// set when no store can be had there at all (the folder is not writable).
  bool Open(const std::filesystem::path& dir, std::string* error = nullptr);
  bool isOpen() const;
  const std::filesystem::path& path() const { return path_; }

  bool HasKey(std::string_view key) const;
  /// The stored value converted as the engine's conventions say: an int read as float is
  /// widened, a float read as int is truncated, a text read as a number gives the default.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  void SetInt(std::string_view key, int32_t v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, std::string_view v);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Commits every write since the last flush in one transaction. Returns false (and logs)
  /// when the commit failed; the writes are kept in memory for the next try.
  bool Flush();

  /// Every key with its value as the game sees it now (flushed plus unflushed writes).
  std::map<std::string, Value, std::less<>> Snapshot() const;

 private:
  struct Impl;
  Impl* impl_;
  std::filesystem::path path_;
};

}  // namespace rv
