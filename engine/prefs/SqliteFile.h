#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/prefs/SqliteHandle.h"

struct sqlite3;

// File-level care for the game's SQLite stores (preferences, game services, outbox):
// checks made before SQLite sees a file, and moving a damaged file aside without ever
// replacing anything.
namespace rv::sqlitefile {

/// How long a store waits for another process's commit (milliseconds): long enough to ride
/// one out, short enough not to stall a frame for long when another instance holds the file.
inline constexpr int kBusyTimeoutMs = 500;

/// The companions SQLite keeps next to a database file.
inline constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

/// Whether anything (a file, a link, even a broken one) stands at `p`.
bool Exists(const std::filesystem::path& p);
/// `p` with `suffix` appended to its file name.
std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix);
/// Why `file` must not be handed to SQLite because it is not a whole database (it silently
/// discards a journal or log it cannot match, takes garbage for an empty database and reads a
/// cut-off last page as zeros); empty when it may open it.
std::string PreCheck(const std::filesystem::path& file);
/// Names the symbolic link standing at `file` or at one of its companions; empty when there is
/// none. A store never opens, creates or writes through a link: one planted in the data folder
/// would have it write outside.
std::string LinkIn(const std::filesystem::path& file);
/// Renames `file` and its companions to a free `<file>.corrupt-<UTC time>[-n]` name, which
/// is returned in `aside`. Never replaces an existing file. false with `err` set on failure.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& err);

/// Whether a SQLite result code says the file itself is damaged (corrupt, not a database):
/// only then may a store move it aside. Every other failure (a full disk, an I/O error, a
/// lock, memory, rights) says nothing of the contents and the file stays where it is.
bool SaysFileIsDamaged(int rc);
/// Whether a failure may pass by itself (a full disk, an I/O error, a lock, memory): a store
/// that fails so plays on from memory and tries the write again later.
bool MayPass(int rc);

/// One value of the first row of `sql`; `rc` is SQLITE_OK, or the code that stopped it.
int64_t QueryInt(sqlite3* db, const char* sql, int& rc);
std::string QueryText(sqlite3* db, const char* sql, int& rc);
/// The full integrity check (page structure, key order, NOT NULL and STRICT types): the
/// problems it found joined by "; ", empty when the file is whole. `rc` as for QueryInt.
std::string IntegrityProblems(sqlite3* db, int& rc);
/// Why the tables of `db` are not the ones `schemaSql` makes (a missing or extra table, a
/// column of another name, type, NOT NULL or key, a table that is not STRICT or WITHOUT ROWID
/// as ours are); empty when they are. `rc` as for QueryInt.
std::string SchemaMismatch(sqlite3* db, const char* schemaSql, int& rc);

/// A store file of the game's own: the mark in its header, its version, its tables.
struct StoreDef {
  int64_t applicationId = 0;       ///< PRAGMA application_id: the file is ours
  int64_t schemaVersion = 1;       ///< PRAGMA user_version
  const char* schemaSql = nullptr;  ///< makes a fresh file, in a transaction of its own
  const char* name = "store";      ///< in the message for a version this build does not know
  bool writeAheadLog = false;      ///< a fresh file switches to a write-ahead log first
};

/// Why the open `db` is not the store `def` describes; empty when it is one, with `fresh` set
/// when it is an empty database that still needs the schema. `rc`: the SQLite code of a query
/// that failed, SQLITE_NOTADB for another program's file, an unknown version or tables that
/// are not the store's.
std::string CheckStore(sqlite3* db, const StoreDef& def, bool& fresh, int& rc);

/// Opens `file` for reads and writes (created when missing if `create`) through its folder's
/// real path, so that SQLite, told never to follow a link, still reaches a data folder the
/// player reached through one; extended result codes on, the busy timeout set. `rc` is SQLite's
/// answer; on a failure the handle may still hold the database that explains it
/// (sqlite3_errmsg), or be empty.
Database OpenFile(const std::filesystem::path& file, bool create, int& rc);

/// How OpenStore uses the file.
enum class OpenMode {
  Write,          ///< for reads and writes, shared with other processes
  ReadExclusive,  ///< only to read it while writing fails (a full disk): the log index is
                  ///< kept in memory instead of the -shm file, nothing is written, and a fresh
                  ///< file is returned without its schema (`fresh` set)
};

/// Opens `file` (created when missing in Write mode) as the store `def` describes, never
/// through a link: refused while read-only, checked by CheckStore, given the schema when
/// fresh, else checked by the full integrity check. Returns the open database, or an empty
/// handle with nothing left open, `reason` set, `rc` the SQLite code, and `keepFile` telling
/// whether the failure says nothing of the file's contents (then it must not be moved aside).
Database OpenStore(const std::filesystem::path& file, const StoreDef& def, std::string& reason, bool& keepFile,
                   OpenMode mode = OpenMode::Write, bool* fresh = nullptr, int* rc = nullptr);

}  // namespace rv::sqlitefile
