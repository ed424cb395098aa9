#include "engine/prefs/SqliteFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/WallClock.h"

namespace rv::sqlitefile {
namespace fs = std::filesystem;
namespace {

std::string UtcStamp() { return wallclock::Format(std::time(nullptr), "%Y%m%dT%H%M%SZ", true); }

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

bool SaysNothingOfContents(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    default: return false;
  }
}

namespace {
template <class T, class Read>
T QueryFirst(sqlite3* db, const char* sql, int& rc, Read read) {
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  T v{};
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      v = read(s);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(s);
  return v;
}
}  // namespace

int64_t QueryInt(sqlite3* db, const char* sql, int& rc) {
  return QueryFirst<int64_t>(db, sql, rc, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
}

std::string QueryText(sqlite3* db, const char* sql, int& rc) {
  return QueryFirst<std::string>(db, sql, rc, [](sqlite3_stmt* s) {
    const unsigned char* t = sqlite3_column_text(s, 0);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
  });
}

std::string CheckStore(sqlite3* db, const StoreDef& def, bool& fresh, int& rc) {
  fresh = false;
  const int64_t appId = QueryInt(db, "PRAGMA application_id", rc);
  if (rc != SQLITE_OK) return sqlite3_errmsg(db);
  const int64_t version = QueryInt(db, "PRAGMA user_version", rc);
  if (rc != SQLITE_OK) return sqlite3_errmsg(db);
  rc = SQLITE_NOTADB;
  if (appId == 0 && version == 0) {
    int qrc = SQLITE_OK;
    const int64_t tables = QueryInt(db, "SELECT count(*) FROM sqlite_master", qrc);
    if (qrc != SQLITE_OK) {
      rc = qrc;
      return sqlite3_errmsg(db);
    }
    if (tables != 0) return "another program's database";
    fresh = true;
  } else if (appId != def.applicationId) {
    return "another program's database";
  } else if (version != def.schemaVersion) {
    return std::string(def.name) + " version " + std::to_string(version) + " is not known";
  }
  rc = SQLITE_OK;
  return "";
}

sqlite3* OpenStore(const fs::path& file, const StoreDef& def, std::string& reason, bool& keepFile) {
  keepFile = false;
  reason = PreCheck(file);
  if (!reason.empty()) return nullptr;
  sqlite3* db = nullptr;
  auto fail = [&](int code, std::string why) -> sqlite3* {
    reason = std::move(why);
    keepFile = SaysNothingOfContents(code);
    sqlite3_close_v2(db);
    return nullptr;
  };
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : "cannot open");
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  bool fresh = false;
  if (std::string why = CheckStore(db, def, fresh, rc); !why.empty()) return fail(rc, why);
  if (fresh) {
    rc = def.writeAheadLog ? sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) : SQLITE_OK;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, def.schemaSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      std::string why = sqlite3_errmsg(db);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(rc, why);
    }
  } else {
    const std::string check = QueryText(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    if (check != "ok") return fail(SQLITE_CORRUPT, "damaged: " + check);
  }
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  return db;
}

}  // namespace rv::sqlitefile
