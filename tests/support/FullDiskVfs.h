/*
 * Puts a thin layer between SQLite and the system's VFS so that a test can switch "disk full" on
 * and off under open databases. For each file SQLite hands over one block of memory: a File record
 * at the front, the system's own file object right behind it. The static callbacks get from
 * SQLite's pointer to that record and forward to the inner object; Write, Truncate and ShmMap
 * first ask Refuse(), which reads a flag shared by all files. Databases must be closed before the
 * instance is destroyed, since their files point back to it.
 */
#pragma once
// A SQLite VFS over the system's that acts as a full disk on demand: while full, every write
// or growth of a file fails with SQLITE_FULL and a log index (-shm) that is not already big
// enough cannot be made (SQLITE_IOERR_SHMSIZE), as on a disk with a few KiB free. Reads,
// locks and everything else pass through. Installed as the default VFS while it lives.
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <filesystem>
#include <string>

namespace rv::testing {

class FullDiskVfs {
 public:
  FullDiskVfs() {
    base_ = sqlite3_vfs_find(nullptr);
    // Starting from a copy keeps the system's functions for deleting, path handling, time and the
    // rest; only opening is replaced.
    vfs_ = *base_;
    vfs_.zName = "rimvale-full-disk";
    // SQLite allocates this many bytes per file, so it must cover the record and the inner file
    // together.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDiskVfs() {
    // The system's VFS stayed registered all along; registering it again makes it the default for
    // sure, whatever SQLite fell back to.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
  }
  // SQLite holds the address of vfs_, and pAppData holds this, so the object must stay where it
  // is.
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  void SetFull(bool full) { full_ = full; }
  bool full() const { return full_; }
  /// How many writes were refused.
  int refused() const { return refused_; }

 private:
  struct File {
    sqlite3_file base;  // must come first: SQLite sees this
    FullDiskVfs* owner;
    std::string name;   // the database or journal file's path
    // The inner file begins right after the record, in the space that szOsFile reserves.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* In(sqlite3_file* f) { return Of(f)->inner(); }
  // Counts as it refuses, so callers ask it last, once the operation is known to need space.
  bool Refuse() {
    if (!full_) return false;
    ++refused_;
    return true;
  }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
    File* file = Of(f);
    // SQLite's block is raw memory, so the string has to be constructed in place. The name is null
    // for temporary files.
    new (&file->name) std::string(name ? name : "");
    file->owner = self;
    int rc = self->base_->xOpen(self->base_, name, file->inner(), flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so this mirrors what
    // the inner open left. With null no Close will come, and the string is destroyed here.
    file->base.pMethods = file->inner()->pMethods ? &kMethods : nullptr;
    if (!file->base.pMethods) file->name.~basic_string();
    return rc;
  }
  static int Close(sqlite3_file* f) {
    int rc = In(f)->pMethods->xClose(In(f));
    Of(f)->name.~basic_string();
    return rc;
  }
  static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return In(f)->pMethods->xRead(In(f), p, n, at); }
  static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (Of(f)->owner->Refuse()) return SQLITE_FULL;
    return In(f)->pMethods->xWrite(In(f), p, n, at);
  }
  // Only growth is refused: from 4096 bytes, 8192 fails on a full disk while 0 goes through.
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_int64 now = 0;
    In(f)->pMethods->xFileSize(In(f), &now);
    if (size > now && Of(f)->owner->Refuse()) return SQLITE_FULL;
    return In(f)->pMethods->xTruncate(In(f), size);
  }
  static int Sync(sqlite3_file* f, int flags) { return In(f)->pMethods->xSync(In(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* out) { return In(f)->pMethods->xFileSize(In(f), out); }
  static int Lock(sqlite3_file* f, int l) { return In(f)->pMethods->xLock(In(f), l); }
  static int Unlock(sqlite3_file* f, int l) { return In(f)->pMethods->xUnlock(In(f), l); }
  static int CheckReserved(sqlite3_file* f, int* out) { return In(f)->pMethods->xCheckReservedLock(In(f), out); }
  static int FileControl(sqlite3_file* f, int op, void* arg) { return In(f)->pMethods->xFileControl(In(f), op, arg); }
  static int SectorSize(sqlite3_file* f) { return In(f)->pMethods->xSectorSize(In(f)); }
  static int Device(sqlite3_file* f) { return In(f)->pMethods->xDeviceCharacteristics(In(f)); }
  static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    std::error_code ec;
    const auto have = std::filesystem::file_size(Of(f)->name + "-shm", ec);
    // Regions count from 0: with a size of 32768, region 1 needs 65536 bytes. A missing file sets
    // ec and makes file_size return the largest value, so ec has to be tested along with the size.
    const auto need = static_cast<std::uintmax_t>(region + 1) * static_cast<std::uintmax_t>(size);
    if (extend && (ec || have < need) && Of(f)->owner->Refuse()) return SQLITE_IOERR_SHMSIZE;
    return In(f)->pMethods->xShmMap(In(f), region, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int at, int n, int flags) { return In(f)->pMethods->xShmLock(In(f), at, n, flags); }
  static void ShmBarrier(sqlite3_file* f) { In(f)->pMethods->xShmBarrier(In(f)); }
  static int ShmUnmap(sqlite3_file* f, int del) { return In(f)->pMethods->xShmUnmap(In(f), del); }
  static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return In(f)->pMethods->xFetch(In(f), at, n, out);
  }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return In(f)->pMethods->xUnfetch(In(f), at, p); }

  // Version 3 tells SQLite that the shared-memory and fetch entries are present; the forwarders
  // expect the system's table to have them too.
  static constexpr sqlite3_io_methods kMethods = {3,          &Close,         &Read,        &Write,     &Truncate,
                                                  &Sync,      &FileSize,      &Lock,        &Unlock,    &CheckReserved,
                                                  &FileControl, &SectorSize,  &Device,      &ShmMap,    &ShmLock,
                                                  &ShmBarrier, &ShmUnmap,     &Fetch,       &Unfetch};

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  bool full_ = false;
  int refused_ = 0;
};

}  // namespace rv::testing
