/*
 * Frees SQLite objects for the owning handles and compiles SQL text into one of them.
 */
#include "engine/prefs/SqliteHandle.h"

#include <sqlite3.h>

namespace rv::sqlitefile {

void DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void StatementFinalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

Statement Prepare(sqlite3* db, const char* sql, int& rc, bool persistent) {
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v3(db, sql, -1, persistent ? SQLITE_PREPARE_PERSISTENT : 0, &s, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(s);
    s = nullptr;
  }
  // Also empty, with SQLITE_OK, when the text holds only blanks or comments.
  return Statement(s);
}

}  // namespace rv::sqlitefile
