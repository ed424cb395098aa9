#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace rv::app {

/// The data directory: `requested` when given, else $XDG_DATA_HOME/rimvale, else
/// $HOME/.local/share/rimvale; an empty or relative variable counts as unset. Nothing (and
/// `error` saying why) when neither variable names an absolute folder.
std::optional<std::filesystem::path> ResolveDataDir(const std::string& requested, std::string* error);
/// Creates the folder if needed (the folder itself with mode 0700 whatever the umask; parents
/// as the umask says) and proves it writable with a probe file that is created, never
/// followed through a link. Returns an error text naming the folder and the reason, or
/// nothing when it is usable.
std::optional<std::string> PrepareDataDir(const std::filesystem::path& dir);

/// Holds the data folder for one running copy of the game: an exclusive lock on
/// `<dir>/.lock` (opened without following links), released when the object dies or the
/// process ends, however it ends. Tools that only read (`--notifications`) take no lock.
class DataDirLock {
 public:
  static constexpr const char* kFileName = ".lock";
  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  /// Takes the lock without waiting. false with `error` set when another process holds it
  /// ("the game is already running with the data folder ...") or the lock file cannot be
  /// opened.
  bool Acquire(const std::filesystem::path& dir, std::string* error);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace rv::app
