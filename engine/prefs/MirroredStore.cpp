#include "engine/prefs/MirroredStore.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace rv::sqlitefile {
namespace fs = std::filesystem;

MirroredStore::~MirroredStore() { Close(); }

void MirroredStore::Close() {
  if (mem_ && !saved_ && !Save())
    log::Error("{}: the last changes could not be written; they are lost", path_.string());
  sqlite3_close_v2(file_);
  sqlite3_close_v2(mem_);
  file_ = mem_ = nullptr;
  saved_ = true;
  warned_ = false;
  path_.clear();
}

bool MirroredStore::Fresh() {
  if (sqlite3_open(":memory:", &mem_) == SQLITE_OK &&
      sqlite3_exec(mem_, def_.schemaSql, nullptr, nullptr, nullptr) == SQLITE_OK)
    return true;
  log::Error("{}: no in-memory database: {}", def_.name, mem_ ? sqlite3_errmsg(mem_) : "out of memory");
  sqlite3_close_v2(mem_);
  mem_ = nullptr;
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
  if (rc == SQLITE_OK) rc = sqlite3_open(":memory:", &mem_);
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(mem_, ("PRAGMA page_size=" + std::to_string(pageSize)).c_str(), nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* b = sqlite3_backup_init(mem_, "main", src, "main");
    rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(mem_);
    const int finish = sqlite3_backup_finish(b);
    rc = rc == SQLITE_DONE ? finish : rc;
  }
  if (rc == SQLITE_OK) return true;
  log::Error("{}: cannot be read into memory: {}", path_.string(), sqlite3_errstr(rc));
  sqlite3_close_v2(mem_);
  mem_ = nullptr;
  return false;
}

bool MirroredStore::Open(const fs::path& file, std::string& reason) {
  Close();
  movedAside_.clear();
  path_ = file;
  const bool existed = Exists(file);
  bool keepFile = false, fresh = false;
  int rc = SQLITE_OK;
  file_ = OpenStore(file, def_, reason, keepFile, OpenMode::Write, &fresh, &rc);
  const int writeRc = rc;
  std::string writeReason = reason;
  // A file that cannot be written now may still be read: the store plays from it in memory.
  sqlite3* reader = nullptr;
  if (!file_ && keepFile && MayPass(rc)) reader = OpenStore(file, def_, reason, keepFile, OpenMode::ReadExclusive, &fresh, &rc);
  if (!file_ && !reader && !keepFile) {
    fs::path aside;
    std::string moveError;
    if (!MoveAside(file, aside, moveError)) {
      reason += "; " + moveError;
      path_.clear();
      Fresh();
      return false;
    }
    movedAside_ = aside;
    std::fprintf(stderr, "rimvale: %s could not be read (%s); kept as %s, starting a fresh one\n", file.c_str(),
                 reason.c_str(), aside.c_str());
    log::Error("{} could not be read ({}); kept as {}, starting a fresh one", file.string(), reason, aside.string());
    file_ = OpenStore(file, def_, reason, keepFile, OpenMode::Write, &fresh, &rc);
    writeReason = reason;
    fresh = true;
    if (!file_ && !MayPass(rc)) {
      path_.clear();
      Fresh();
      return false;
    }
  }
  if (file_ || reader) {
    const bool loaded = fresh ? Fresh() : LoadFrom(file_ ? file_ : reader);
    sqlite3_close_v2(reader);
    if (!loaded) {
      sqlite3_close_v2(file_);
      file_ = nullptr;
      path_.clear();
      Fresh();
      reason = "cannot be read into memory";
      return false;
    }
    if (!file_) {
      saved_ = !fresh;
      Warn(writeReason);
    }
    return true;
  }
  if (MayPass(writeRc) && !existed) {  // nothing to read yet, and the disk refuses to start the file
    Fresh();
    saved_ = false;
    Warn(writeReason);
    return true;
  }
  path_.clear();
  Fresh();
  return false;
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
    sqlite3_backup* b = sqlite3_backup_init(file_, "main", mem_, "main");
    int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(file_);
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
