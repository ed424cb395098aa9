#include "app/DataDir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace rv::app {

std::filesystem::path ResolveDataDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "rimvale";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "rimvale";
  return std::filesystem::current_path() / "rimvale-data";
}

std::optional<std::string> PrepareDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
    return "data directory '" + dir.string() + "' exists but is not a folder";
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot create data directory '" + dir.string() + "': " + ec.message();
  // Prove it is writable with a real file: access() says yes to root on read-only mounts.
  std::filesystem::path probe = dir / (".write-test-" + std::to_string(::getpid()));
  {
    std::ofstream out(probe, std::ios::binary);
    if (!out || !(out << "ok") || !out.flush()) {
      int err = errno;
      std::filesystem::remove(probe, ec);
      return "cannot write in data directory '" + dir.string() + "': " + std::strerror(err);
    }
  }
  std::filesystem::remove(probe, ec);
  return std::nullopt;
}

}  // namespace rv::app
