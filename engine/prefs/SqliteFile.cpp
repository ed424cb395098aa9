/*
 * Opens a small SQLite store and decides whether a failure lies in the file itself or in its
 * surroundings. OpenStore runs the sequence: refuse links, look at the raw header, open the
 * handle, check identity and tables, then either create the schema or run the integrity check.
 * Each step reports through a reason text and a result code. The code's low byte decides keepFile,
 * which tells a file that should stay in place from one that can be handed to MoveAside. MoveAside
 * renames the files by path and takes no handle.
 */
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

// Free of colons and spaces, so it can go into a file name. It resolves to one second, which is
// why MoveAside still has to look for names already taken.
std::string UtcStamp() { return wallclock::Format(std::time(nullptr), "%Y%m%dT%H%M%SZ", true); }

}  // namespace

// Looks at the entry itself without following it, so a link whose target is gone still counts as
// present.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Appends to the last name with no separator, so "a.db" and "-wal" give "a.db-wal"; the path
// operator / would make a child entry instead.
fs::path WithSuffix(const fs::path& p, const char* suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

// Judges the raw bytes before SQLite sees them. An empty result means "no objection", not "valid":
// a missing, empty or unopenable file passes too and is left to the later steps.
std::string PreCheck(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  // With no database content, a non-empty log is the only data left. Reporting it as damage stops
  // OpenStore from starting a new database beside it.
  if (ec || size == 0) {
    const auto logSize = fs::file_size(WithSuffix(file, "-wal"), ec);
    return !ec && logSize > 0 ? "write-ahead log without its database" : "";
  }
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return "";                                 // SQLite reports why
  static const char kMagic[16] = "SQLite format 3";  // with its NUL
  // 16 bytes of signature plus the two bytes of page size that follow; a non-empty file shorter
  // than these 18 bytes is rejected.
  unsigned char head[18] = {};
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (got != sizeof head || std::memcmp(head, kMagic, sizeof kMagic) != 0) return "not a database file";
  // SQLite writes whole pages only; a shorter last page would be read as if it ended in zeros.
  const uint32_t raw = static_cast<uint32_t>(head[16]) << 8 | head[17];
  // The size is stored big-endian in 16 bits, so 65536 does not fit and is written as 1. Bytes
  // 0x10 0x00 give 4096.
  const uint32_t pageSize = raw == 1 ? 65536u : raw;
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 5000 & 4999 is
  // not.
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return "not a database file";
  // For example, 10000 bytes with 4096-byte pages leave a remainder of 1808, so the last page is
  // incomplete.
  if (size % pageSize != 0)
    return "cut short (" + std::to_string(size) + " bytes is not a whole number of " + std::to_string(pageSize) +
           "-byte pages)";
  return "";
}

// Checks the companion names as well as the database, since SQLite opens those by name on its own.
// Returns the message for the first link found, or an empty string.
std::string LinkIn(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path p = WithSuffix(file, suffix);
    if (fs::is_symlink(fs::symlink_status(p, ec)))
      return p.string() + " is a symbolic link; the game opens no links in its data folder";
  }
  return "";
}

// On failure `aside` still holds the chosen name and files renamed earlier are not put back, so a
// false result can mean a partly moved set.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& err) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  // Tries the plain stamp, then "-1", "-2" and so on. A name is free only if its companion names
  // are free too, because a rename could replace an existing file.
  for (int n = 0;; ++n) {
    aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    bool taken = Exists(aside);
    for (const char* c : kCompanions) taken = taken || Exists(WithSuffix(aside, c));
    if (!taken) break;
  }
  std::error_code ec;
  // The database may be absent while its log exists, the case PreCheck reports; the companions are
  // then moved alone.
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
    // The suffix goes after the new name, so the moved database and its log still match by name
    // and can be opened together.
    fs::rename(from, WithSuffix(aside, c), ec);
    if (ec) {
      err = "cannot rename " + from.string() + " to " + WithSuffix(aside, c).string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

bool SaysFileIsDamaged(int rc) {
  // Extended codes keep the primary code in the low byte: 779 (SQLITE_CORRUPT_INDEX) & 0xff is 11,
  // SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// True for conditions that can clear without the file changing, such as a lock, a full disk or
// lack of memory. SQLITE_CANTOPEN and SQLITE_READONLY are not among them.
bool MayPass(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_INTERRUPT: return true;
    default: return false;
  }
}

namespace {
// Runs `sql` and converts its first row with `read`. A statement that yields no row returns T{}
// and leaves rc at SQLITE_DONE, so callers comparing with SQLITE_OK treat it as a failure.
template <class T, class Read>
T QueryFirst(sqlite3* db, const char* sql, int& rc, Read read) {
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  T v{};
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      // The value must be copied out here, as finalizing the statement frees the column text.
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

// Damage is returned as text while rc stays SQLITE_OK; a failing rc means the check could not
// finish, and the text may then be partial. Callers have to test both.
std::string IntegrityProblems(sqlite3* db, int& rc) {
  sqlite3_stmt* s = nullptr;
  std::string problems;
  rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(s, 0);
    const std::string line = t ? reinterpret_cast<const char*>(t) : "";
    if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
    // Turns SQLITE_ROW back into SQLITE_OK so that the loop condition lets the next step run.
    rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return problems;
}

namespace {

// The tables of `db` in one comparable text: per table its kind, then each column's name,
// declared type, NOT NULL and key position.
std::string DescribeTables(sqlite3* db, int& rc) {
  std::string out;
  sqlite3_stmt* tables = nullptr;
  // The underscore is escaped because LIKE takes it as a wildcard. Ordering by name makes the text
  // independent of the order in which tables were created.
  rc = sqlite3_prepare_v2(db,
                          "SELECT name, type, ncol, wr, strict FROM pragma_table_list"
                          " WHERE schema = 'main' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                          -1, &tables, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(tables)) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
    const char* kind = reinterpret_cast<const char*>(sqlite3_column_text(tables, 1));
    out += std::string("table ") + (name ? name : "?") + " (" + (kind ? kind : "?") +
           (sqlite3_column_int(tables, 3) ? ", without rowid" : "") +
           (sqlite3_column_int(tables, 4) ? ", strict" : "") + "):";
    sqlite3_stmt* cols = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_xinfo(?1) ORDER BY cid", -1,
                            &cols, nullptr);
    // SQLite takes its own copy, so the binding does not depend on the outer statement's row
    // buffer.
    if (rc == SQLITE_OK) sqlite3_bind_text(cols, 1, name ? name : "", -1, SQLITE_TRANSIENT);
    while (rc == SQLITE_OK && (rc = sqlite3_step(cols)) == SQLITE_ROW) {
      const char* col = reinterpret_cast<const char*>(sqlite3_column_text(cols, 0));
      const char* type = reinterpret_cast<const char*>(sqlite3_column_text(cols, 1));
      // A table t(a TEXT NOT NULL PRIMARY KEY, b INT) comes out as "table t (table): a TEXT not
      // null key1, b INT,". The key number is the column's position in the primary key, and 0
      // means it is not part of it.
      out += std::string(" ") + (col ? col : "?") + " " + (type ? type : "") +
             (sqlite3_column_int(cols, 2) ? " not null" : "") +
             (sqlite3_column_int(cols, 3) ? " key" + std::to_string(sqlite3_column_int(cols, 3)) : "") + ",";
      rc = SQLITE_OK;
    }
    sqlite3_finalize(cols);
    // A finished column list must not end the outer loop, but a real error in it does.
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    out += "\n";
  }
  sqlite3_finalize(tables);
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return out;
}

}  // namespace

// Builds the expected tables by running `schemaSql` in a scratch in-memory database and describing
// them with the same function, so both texts share one format. Indexes, triggers and default
// values are not compared.
std::string SchemaMismatch(sqlite3* db, const char* schemaSql, int& rc) {
  const std::string have = DescribeTables(db, rc);
  if (rc != SQLITE_OK) return sqlite3_errmsg(db);
  sqlite3* opened = nullptr;
  std::string want;
  int refRc = sqlite3_open(":memory:", &opened);
  {
    // Takes ownership before the result is tested, because a failed open can still hand back a
    // handle that needs closing.
    const Database ref(opened);
    if (refRc == SQLITE_OK) refRc = sqlite3_exec(ref.get(), schemaSql, nullptr, nullptr, nullptr);
    if (refRc == SQLITE_OK) want = DescribeTables(ref.get(), refRc);
  }
  if (refRc != SQLITE_OK) {
    rc = refRc;
    return "cannot make the reference schema";
  }
  if (have == want) return "";
  // Makes a mismatch count as damage in SaysFileIsDamaged; a failure to build the reference keeps
  // its own code.
  rc = SQLITE_NOTADB;
  // The first line that differs is enough to say what is wrong.
  size_t at = 0;
  while (at < have.size() && at < want.size() && have[at] == want[at]) ++at;
  // Searching from at - 1 skips a newline sitting at the difference itself. With "AB\nCD\n"
  // against "AB\nCE\n", at is 4, the newline found is at 2 and the line reported is "CD". If
  // `have` simply ends early, the line is empty.
  const size_t from = have.rfind('\n', at == 0 ? 0 : at - 1);
  const size_t start = from == std::string::npos || at == 0 ? 0 : from + 1;
  std::string line = have.substr(start, have.find('\n', start) - start);
  return "not the store's tables" + (line.empty() ? std::string(" (a table is missing)") : ": " + line);
}

std::string CheckStore(sqlite3* db, const StoreDef& def, bool& fresh, int& rc) {
  fresh = false;
  const int64_t appId = QueryInt(db, "PRAGMA application_id", rc);
  if (rc != SQLITE_OK) return sqlite3_errmsg(db);
  const int64_t version = QueryInt(db, "PRAGMA user_version", rc);
  if (rc != SQLITE_OK) return sqlite3_errmsg(db);
  // Set in advance so that each plain-text refusal below counts as damage. The table count uses
  // its own code, so a failed query can be told apart from a foreign database.
  rc = SQLITE_NOTADB;
  // Both numbers are 0 in a database where nobody set them, so only the lack of any schema entry
  // marks it as new.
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
  } else if (std::string why = SchemaMismatch(db, def.schemaSql, rc); !why.empty()) {
    return why;
  }
  rc = SQLITE_OK;
  return "";
}

Database OpenFile(const fs::path& file, bool create, int& rc) {
  std::error_code ec;
  // SQLITE_OPEN_NOFOLLOW can also object to links in the folders above. Resolving only the parent
  // lets a linked folder work while a link at the file name is still refused.
  fs::path real = fs::weakly_canonical(file.parent_path(), ec);
  real = ec ? file : real / file.filename();
  sqlite3* opened = nullptr;
  rc = sqlite3_open_v2(real.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (create ? SQLITE_OPEN_CREATE : 0),
                       nullptr);
  Database db(opened);  // closed on every way out, a failed open included
  if (rc != SQLITE_OK) return db;
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  return db;
}

// Returns an empty handle on failure with `reason` set. With `rcOut` given, `rc` refers to it
// directly, so the caller sees the code of the step that failed.
Database OpenStore(const fs::path& file, const StoreDef& def, std::string& reason, bool& keepFile, OpenMode mode,
                   bool* freshOut, int* rcOut) {
  keepFile = false;
  int rcLocal = SQLITE_OK;
  int& rc = rcOut ? *rcOut : rcLocal;
  rc = SQLITE_OK;
  if (freshOut) *freshOut = false;
  if (reason = LinkIn(file); !reason.empty()) {
    keepFile = true;
    rc = SQLITE_CANTOPEN;
    return {};
  }
  reason = PreCheck(file);
  if (!reason.empty()) {
    rc = SQLITE_NOTADB;
    return {};
  }
  Database handle = OpenFile(file, mode == OpenMode::Write, rc);
  sqlite3* db = handle.get();
  // The message is already copied into a string when this runs, so it outlives the connection it
  // came from.
  auto fail = [&](int code, std::string why) -> Database {
    reason = std::move(why);
    rc = code;
    keepFile = !SaysFileIsDamaged(code);
    return {};  // `handle` closes the database
  };
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : "cannot open");
  // SQLite falls back to read-only when the system denies writing, and still reports a successful
  // open.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  if (mode == OpenMode::ReadExclusive) {
    // Before the first read, so that the log index never needs the -shm file, and nothing is
    // folded into the file at close.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  }
  bool fresh = false;
  if (std::string why = CheckStore(db, def, fresh, rc); !why.empty()) return fail(rc, why);
  if (freshOut) *freshOut = fresh;
  // In other modes a fresh file is returned as it is, with no tables, so those callers need
  // `freshOut`.
  if (fresh && mode == OpenMode::Write) {
    // The journal mode cannot switch to WAL inside a transaction, so it comes before the schema
    // script. The mode is stored in the file and lasts across later opens.
    rc = def.writeAheadLog ? sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) : SQLITE_OK;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, def.schemaSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      // Saved first, since the rollback replaces the connection's message. The rollback closes a
      // transaction the script left open, and its own result is ignored because there may be none.
      std::string why = sqlite3_errmsg(db);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      // The file was fine a moment ago; it is the folder or the disk that refuses.
      return fail(SaysFileIsDamaged(rc) ? SQLITE_CANTOPEN : rc, why);
    }
  } else if (!fresh) {
    // These files are a few KB: the full check costs nothing, and unlike the quick one it sees
    // keys out of order (one changed byte in a key) and values that break the table's types.
    const std::string problems = IntegrityProblems(db, rc);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    if (!problems.empty()) return fail(SQLITE_CORRUPT, "damaged: " + problems);
  }
  if (mode == OpenMode::Write) sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  rc = SQLITE_OK;
  return handle;
}

}  // namespace rv::sqlitefile
