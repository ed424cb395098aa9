#pragma once
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Owning handles for the SQLite objects the stores keep, so that no path out of a function
// (an early return, a failed check) leaves a database open or a statement unfinalized.
namespace rv::sqlitefile {

struct DatabaseCloser {
  void operator()(sqlite3* db) const;  // sqlite3_close_v2: statements still open keep it alive
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const;
};

/// An open database, closed when the handle goes.
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
/// A prepared statement, finalized when the handle goes (before or after its database).
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Prepares `sql` on `db`; `rc` is SQLITE_OK or the code that refused it (the handle is then
/// empty). `persistent`: the statement is kept for the store's life.
Statement Prepare(sqlite3* db, const char* sql, int& rc, bool persistent = false);

}  // namespace rv::sqlitefile
