#include "app/DataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace rv::app {
namespace fs = std::filesystem;

std::optional<fs::path> ResolveDataDir(const std::string& requested, std::string* error) {
  if (!requested.empty()) return fs::path(requested);
  // A relative value would put the progress wherever the game happens to be started from.
  auto absolute = [](const char* name) -> std::optional<fs::path> {
    const char* v = std::getenv(name);
    if (!v || !*v || fs::path(v).is_relative()) return std::nullopt;
    return fs::path(v);
  };
  if (auto xdg = absolute("XDG_DATA_HOME")) return *xdg / "rimvale";
  if (auto home = absolute("HOME")) return *home / ".local" / "share" / "rimvale";
  if (error)
    *error = "no place for the progress: neither XDG_DATA_HOME nor HOME is set to an absolute folder; "
             "set one of them or pass --data-dir FOLDER";
  return std::nullopt;
}

namespace {

// Writes `text` to a new file `probe`; a link or file already there is never opened.
int WriteProbe(const fs::path& probe) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      const bool ok = ::write(fd, "ok", 2) == 2;
      const int err = errno;
      const bool closed = ::close(fd) == 0;
      return ok && closed ? 0 : (ok ? errno : err);
    }
    if (errno != EEXIST) return errno;
    // A leftover of a killed run with the same id, or something planted: the name itself is
    // removed (unlink never follows a link), and the probe made anew.
    struct stat st{};
    if (::lstat(probe.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || ::unlink(probe.c_str()) != 0) return EEXIST;
  }
  return EEXIST;
}

}  // namespace

std::optional<std::string> PrepareDataDir(const fs::path& dir) {
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
    return "data directory '" + dir.string() + "' exists but is not a folder";
  if (!fs::exists(dir, ec)) {
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
    // Progress and records are the player's own: no one else may read or plant files there.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot create data directory '" + dir.string() + "': " + std::strerror(errno);
    if (::chmod(dir.c_str(), 0700) != 0)
      return "cannot set the rights of data directory '" + dir.string() + "': " + std::strerror(errno);
  }
  // Prove it is writable with a real file: access() says yes to root on read-only mounts.
  const fs::path probe = dir / (".write-test-" + std::to_string(::getpid()));
  const int err = WriteProbe(probe);
  ::unlink(probe.c_str());
  if (err != 0) return "cannot write in data directory '" + dir.string() + "': " + std::strerror(err);
  return std::nullopt;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataDirLock::Acquire(const fs::path& dir, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (fd_ >= 0) return true;
  const fs::path file = dir / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == ELOOP) return fail("the lock file '" + file.string() + "' is a symbolic link; the game follows no links in its data folder");
    return fail("cannot open the lock file '" + file.string() + "': " + std::strerror(errno));
  }
  // flock belongs to the open file, so it lasts exactly as long as this descriptor and
  // vanishes with the process, even after kill -9.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return fail("the game is already running with the data folder '" + dir.string() + "'");
    return fail("cannot lock the data folder '" + dir.string() + "': " + std::strerror(err));
  }
  fd_ = fd;
  return true;
}

}  // namespace rv::app
