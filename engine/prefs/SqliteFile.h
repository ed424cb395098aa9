#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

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
/// Why `file` must not be handed to SQLite (it silently discards a journal or log it cannot
/// match, and takes garbage for an empty database); empty when it may open it.
std::string PreCheck(const std::filesystem::path& file);
/// Renames `file` and its companions to a free `<file>.corrupt-<UTC time>[-n]` name, which
/// is returned in `aside`. Never replaces an existing file. false with `err` set on failure.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& err);

/// Whether a SQLite result code says nothing about a file's contents (a lock, memory, disk
/// space, rights, a read-only file): a store that fails so keeps its file where it is.
bool SaysNothingOfContents(int rc);

/// One value of the first row of `sql`; `rc` is SQLITE_OK, or the code that stopped it.
int64_t QueryInt(sqlite3* db, const char* sql, int& rc);
std::string QueryText(sqlite3* db, const char* sql, int& rc);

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
/// that failed, SQLITE_NOTADB for another program's file or an unknown version.
std::string CheckStore(sqlite3* db, const StoreDef& def, bool& fresh, int& rc);

/// Opens `file` (created when missing) as the store `def` describes: refused while read-only,
/// checked by CheckStore, given the schema when fresh, else checked by quick_check. Returns
/// the handle (the caller closes it with sqlite3_close_v2), or nullptr with nothing left open,
/// `reason` set, and `keepFile` telling whether the failure says nothing of the file's
/// contents (then it must not be moved aside).
sqlite3* OpenStore(const std::filesystem::path& file, const StoreDef& def, std::string& reason, bool& keepFile);

}  // namespace rv::sqlitefile
