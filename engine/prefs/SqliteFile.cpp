#include "engine/prefs/SqliteFile.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace rv::sqlitefile {
namespace fs = std::filesystem;
namespace {

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, const char* suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

std::string PreCheck(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size == 0) {
    const auto logSize = fs::file_size(WithSuffix(file, "-wal"), ec);
    return !ec && logSize > 0 ? "write-ahead log without its database" : "";
  }
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return "";                                 // SQLite reports why
  static const char kMagic[16] = "SQLite format 3";  // with its NUL
  char head[16] = {};
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return got == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0 ? "" : "not a database file";
}

bool MoveAside(const fs::path& file, fs::path& aside, std::string& err) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  for (int n = 0;; ++n) {
    aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    bool taken = Exists(aside);
    for (const char* c : kCompanions) taken = taken || Exists(WithSuffix(aside, c));
    if (!taken) break;
  }
  std::error_code ec;
  if (Exists(file)) {
    fs::rename(file, aside, ec);
    if (ec) {
      err = "cannot rename " + file.string() + " to " + aside.string() + ": " + ec.message();
      return false;
    }
  }
  // SQLite would take a journal or log left next to the fresh database for its own, or
  // discard it; failing to move one is as fatal as failing to move the database.
  for (const char* c : kCompanions) {
    fs::path from = WithSuffix(file, c);
    if (!Exists(from)) continue;
    fs::rename(from, WithSuffix(aside, c), ec);
    if (ec) {
      err = "cannot rename " + from.string() + " to " + WithSuffix(aside, c).string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace rv::sqlitefile
