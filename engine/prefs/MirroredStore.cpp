/*
 * Keeps a SQLite database in memory as the working copy and moves it to and from its file whole,
 * through SQLite's backup API. Open fills memory from the file with LoadFrom, or from the bare
 * schema with Fresh; Save copies the other way. An unset path_ means there is no file to keep up,
 * while saved_ and warned_ carry a refused write over to the next Save or Close.
 */
#include "engine/prefs/MirroredStore.h"

#include <sqlite3.h>


#include "engine/core/Log.h"
#include "engine/prefs/StoreRecovery.h"

namespace rv::sqlitefile {
namespace fs = std::filesystem;

MirroredStore::~MirroredStore() { Close(); }

void MirroredStore::Close() {
  // Must come before the resets, since Save needs mem_, file_ and path_.
  if (mem_ && !saved_ && !Save())
    log::Error("{}: the last changes could not be written; they are lost", path_.string());
  file_.reset();
  mem_.reset();
  saved_ = true;
  warned_ = false;
  path_.clear();
}

bool MirroredStore::Fresh() {
  sqlite3* opened = nullptr;
  const int rc = sqlite3_open(":memory:", &opened);
  // sqlite3_open can hand back a handle even when it fails, so it is owned before rc is looked at;
  // the error text is read from it too.
  mem_.reset(opened);
  if (rc == SQLITE_OK && sqlite3_exec(mem_.get(), def_.schemaSql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  log::Error("{}: no in-memory database: {}", def_.name, mem_ ? sqlite3_errmsg(mem_.get()) : "out of memory");
  mem_.reset();
  return false;
}

void MirroredStore::OpenInMemory() {
  Close();
  Fresh();
}

// Copies the whole of `src` into a new in-memory database of the same page size (a copy
// between databases of different page sizes is refused).
bool MirroredStore::LoadFrom(sqlite3* src) {
  int rc = SQLITE_OK;
  const int64_t pageSize = QueryInt(src, "PRAGMA page_size", rc);
  if (rc == SQLITE_OK) {
    sqlite3* opened = nullptr;
    rc = sqlite3_open(":memory:", &opened);
    mem_.reset(opened);
  }
  // The page size can only be set while the database is still empty, hence before the backup.
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(mem_.get(), ("PRAGMA page_size=" + std::to_string(pageSize)).c_str(), nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* b = sqlite3_backup_init(mem_.get(), "main", src, "main");
    // A step of -1 copies all pages in one call and ends in SQLITE_DONE, not SQLITE_OK; only then
    // does the code from finish decide.
    rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(mem_.get());
    const int finish = sqlite3_backup_finish(b);
    rc = rc == SQLITE_DONE ? finish : rc;
  }
  if (rc == SQLITE_OK) return true;
  log::Error("{}: cannot be read into memory: {}", path_.string(), sqlite3_errstr(rc));
  mem_.reset();
  return false;
}

bool MirroredStore::Open(const fs::path& file, std::string& reason) {
  Close();
  movedAside_.clear();
  path_ = file;
  bool fresh = false;
  Database reader;  // the file, open only to be read while it cannot be written
  const Recovered r = OpenOrRecover(file, def_.name, [&](OpenMode mode) {
    OpenTry t;
    // A read-only connection goes to reader, so file_ stays null and Save knows to open the file
    // for writing.
    Database& db = mode == OpenMode::Write ? file_ : reader;
    db = OpenStore(file, def_, t.reason, t.keepFile, mode, &fresh, &t.rc);
    t.ok = db != nullptr;
    return t;
  });
  movedAside_ = r.movedAside;
  reason = r.reason;
  if (r.state == Recovery::Failed) {
    if (!r.moveError.empty()) reason += "; " + r.moveError;
    // With no path, later Saves succeed without touching the refused file.
    path_.clear();
    Fresh();
    return false;
  }
  if (r.state == Recovery::Unwritten) {  // nothing to read, and the disk refuses to start the file
    Fresh();
    saved_ = false;
    Warn(r.reason);
    return true;
  }
  const bool loaded = fresh || !r.movedAside.empty() ? Fresh() : LoadFrom(file_ ? file_.get() : reader.get());
  reader.reset();
  if (!loaded) {
    file_.reset();
    path_.clear();
    Fresh();
    reason = "cannot be read into memory";
    return false;
  }
  if (r.state == Recovery::ReadOnly) {
    // A fresh store has its schema only in memory so far, so it counts as unsaved.
    saved_ = !fresh;
    Warn(r.reason);
  }
  return true;
}

void MirroredStore::Warn(const std::string& why) {
  if (warned_) return;
  warned_ = true;
  log::Warn("{} cannot be written now ({}); playing on from memory, the next change tries again", path_.string(), why);
}

bool MirroredStore::Save() {
  if (!mem_) return false;
  if (path_.empty()) return true;
  std::string why;
  if (!file_) {
    bool keepFile = false;
    file_ = OpenStore(path_, def_, why, keepFile);
  }
  if (file_) {
    // If the copy stops early, finish rolls the file back to its former contents.
    sqlite3_backup* b = sqlite3_backup_init(file_.get(), "main", mem_.get(), "main");
    int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(file_.get());
    const int finish = sqlite3_backup_finish(b);
    if (rc == SQLITE_DONE && finish == SQLITE_OK) {
      if (warned_) log::Info("{} is written again", path_.string());
      warned_ = false;
      saved_ = true;
      return true;
    }
    why = sqlite3_errstr(rc == SQLITE_DONE ? finish : rc);
  }
  saved_ = false;
  Warn(why);
  return false;
}

}  // namespace rv::sqlitefile
