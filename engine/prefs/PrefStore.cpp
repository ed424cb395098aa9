#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteFile.h"
#include "engine/prefs/SqliteHandle.h"
#include "engine/prefs/StoreRecovery.h"

namespace rv {
namespace {

using sqlitefile::PreCheck;

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";
// Marks the file as ours in the SQLite header ("RVPF"), so a foreign database in its place
// is recognised and kept instead of being written into.
constexpr int64_t kApplicationId = 0x52565046;
constexpr int64_t kSchemaVersion = 1;

// ANY in a STRICT table keeps INTEGER, REAL and TEXT exactly as bound (no affinity).
constexpr const char* kCreateSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    "PRAGMA application_id=1381388358;"
    "PRAGMA user_version=1;"
    "COMMIT;";
static_assert(kApplicationId == 1381388358);

enum class Fault { None, Unreadable, Fatal };

struct Attempt {
  Fault fault = Fault::None;
  std::string reason;
  int rc = 0;  // the SQLite code behind a fault
};

// Only errors that say the file itself is damaged set it aside; a full disk, an I/O error or
// a lock says nothing of what it holds.
Fault Classify(int rc) { return sqlitefile::SaysFileIsDamaged(rc) ? Fault::Unreadable : Fault::Fatal; }

bool SameValue(const PrefStore::Value& a, const PrefStore::Value& b) {
  if (a.index() != b.index()) return false;
  // Bitwise, so that -0.0 replaces 0.0.
  if (auto* f = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

// The keys written since the last flush. A flush forgets them but keeps their strings, so
// play that writes the same few keys again and again (every basket) marks them without
// allocating. Few keys are pending at a time: a linear search.
class DirtyKeys {
 public:
  void insert(std::string_view key) {
    if (std::find(begin(), end(), key) != end()) return;
    if (count_ == keys_.size())
      keys_.emplace_back(key);
    else
      keys_[count_].assign(key);
    ++count_;
  }
  void clear() { count_ = 0; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::vector<std::string>::const_iterator begin() const { return keys_.begin(); }
  std::vector<std::string>::const_iterator end() const { return keys_.begin() + static_cast<std::ptrdiff_t>(count_); }

 private:
  std::vector<std::string> keys_;
  size_t count_ = 0;
};

}  // namespace

struct PrefStore::Impl {
  sqlitefile::Database db;
  sqlitefile::Statement put, erase, clear, begin, commit, rollback;

  // What the game sees: the file's rows with the pending writes applied.
  std::map<std::string, Value, std::less<>> values;
  // Keys set or deleted since the last flush; a key absent from `values` is a delete.
  DirtyKeys dirty;
  // DeleteAll since the last flush: the table is emptied before the dirty keys are written.
  bool clearAll = false;
  std::string lastError;
  // During a trial: the values to put back at its end (nothing was pending when it began).
  std::optional<std::map<std::string, Value, std::less<>>> trialSaved;
  // The file could be read but not written (a full disk, an I/O error, a lock): play goes on
  // from memory and every flush tries the file again.
  bool waiting = false;
  // A refused save was warned about; no more until one succeeds.
  bool warned = false;

  ~Impl() { CloseDb(); }

  void CloseDb() {
    for (sqlitefile::Statement* s : {&put, &erase, &clear, &begin, &commit, &rollback}) s->reset();
    db.reset();
  }

  void Reset() {
    CloseDb();
    trialSaved.reset();
    waiting = warned = false;
    values.clear();
    dirty.clear();
    clearAll = false;
  }

  bool pending() const { return clearAll || !dirty.empty(); }

  void MarkDirty(std::string_view key) {
    dirty.insert(key);
  }

  template <class T>
  void Put(std::string_view key, T v) {
    auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), Value(std::move(v)));
    } else {
      if (SameValue(it->second, Value(v))) return;
      it->second = std::move(v);
    }
    MarkDirty(key);
  }

  void PutString(std::string_view key, std::string_view v) {
    auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), Value(std::string(v)));
    } else if (auto* s = std::get_if<std::string>(&it->second)) {
      if (*s == v) return;
      s->assign(v);
    } else {
      it->second = std::string(v);
    }
    MarkDirty(key);
  }

  // Runs a statement to completion and readies it for reuse; keeps the message on failure.
  int Run(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
      rc = SQLITE_OK;
    } else {
      lastError = sqlite3_errmsg(db.get());
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
  }

  int Prepare(const char* sql, sqlitefile::Statement& out) {
    int rc = SQLITE_OK;
    out = sqlitefile::Prepare(db.get(), sql, rc, true);
    if (rc != SQLITE_OK) lastError = sqlite3_errmsg(db.get());
    return rc;
  }

  Attempt Fail(Fault f, std::string reason, int rc = SQLITE_ERROR) {
    CloseDb();
    return {f, std::move(reason), rc};
  }
  Attempt FailRc(int rc, const std::string& what) {
    return Fail(Classify(rc), what + ": " + (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)), rc);
  }

  // Opens `file`, checks it is an intact store and loads every row. `readOnly`: only reads
  // the rows into `values` (for a file that cannot be written now), keeping the log index in
  // memory instead of the -shm file, and closes it again.
  Attempt Load(const fs::path& file, bool readOnly = false) {
    CloseDb();
    if (Attempt a = OpenFile(file, readOnly); a.fault != Fault::None) return a;
    bool fresh = false;
    std::map<std::string, Value, std::less<>> loaded;
    if (Attempt a = ReadStore(fresh, loaded); a.fault != Fault::None) return a;
    if (readOnly) {
      CloseDb();
      values = std::move(loaded);
      return {};
    }
    if (Attempt a = MakeDurable(); a.fault != Fault::None) return a;
    if (fresh) {
      const int rc = sqlite3_exec(db.get(), kCreateSql, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        Attempt a = FailRc(rc, "cannot create the store");
        // The file was fine a moment ago; it is the folder or the disk that refuses.
        if (a.fault == Fault::Unreadable) a.fault = Fault::Fatal;
        return a;
      }
    }
    if (Attempt a = PrepareStatements(); a.fault != Fault::None) return a;
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    values = std::move(loaded);
    return {};
  }

  // Load's steps, each closing the database when it fails.
  Attempt OpenFile(const fs::path& file, bool readOnly) {
    int rc = SQLITE_OK;
    db = sqlitefile::OpenFile(file, !readOnly, rc);
    if (rc != SQLITE_OK) return FailRc(rc, "cannot open");
    // Until the file has passed, closing must not fold the log into it and delete the log:
    // if the file is set aside, its log goes with it as it was.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A read-only file may be perfectly good: refuse it rather than set it aside.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return Fail(Fault::Fatal, "the file is read-only", SQLITE_READONLY);
    if (readOnly && (rc = sqlite3_exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
      return FailRc(rc, "cannot read");
    return {};
  }

  // Checks the open file is an intact store of ours and reads its rows into `out`; `fresh`:
  // it is an empty database that still needs the table.
  Attempt ReadStore(bool& fresh, std::map<std::string, Value, std::less<>>& out) {
    // The full check: unlike the quick one it sees keys out of order (one changed byte in a
    // key) and values that break the table's types; the file is a few KB.
    int rc = SQLITE_OK;
    const std::string problems = sqlitefile::IntegrityProblems(db.get(), rc);
    if (rc != SQLITE_OK) return FailRc(rc, "cannot read");
    if (!problems.empty()) return Fail(Fault::Unreadable, "integrity check: " + problems, SQLITE_CORRUPT);

    int64_t objects = 0, appId = 0, version = 0;
    for (auto [sql, value] :
         {std::pair{"SELECT count(*) FROM sqlite_schema", &objects},
          std::pair{"PRAGMA application_id", &appId}, std::pair{"PRAGMA user_version", &version}}) {
      const sqlitefile::Statement s = sqlitefile::Prepare(db.get(), sql, rc);
      if (rc != SQLITE_OK) return FailRc(rc, "cannot read");
      rc = sqlite3_step(s.get());
      if (rc == SQLITE_ROW) *value = sqlite3_column_int64(s.get(), 0);
      if (rc != SQLITE_ROW) return FailRc(rc, "cannot read");
    }

    fresh = objects == 0 && (appId == 0 || appId == kApplicationId);
    if (fresh) return {};
    if (appId != kApplicationId)
      return Fail(Fault::Unreadable, "not a preference store (application id " + std::to_string(appId) + ")",
                  SQLITE_NOTADB);
    if (version != kSchemaVersion) return Fail(Fault::Unreadable, "unknown store version " + std::to_string(version));
    if (std::string why = sqlitefile::SchemaMismatch(db.get(), kCreateSql, rc); !why.empty())
      return rc == SQLITE_NOTADB ? Fail(Fault::Unreadable, why, rc) : FailRc(rc, "cannot read");
    return ReadRows(out);
  }

  // Durable commits: the log is synced on every commit, so a flush that returned true
  // survives a power cut, and a killed process leaves the last commit whole.
  Attempt MakeDurable() {
    int rc = SQLITE_OK;
    {
      const sqlitefile::Statement s = sqlitefile::Prepare(db.get(), "PRAGMA journal_mode=WAL", rc);
      if (rc != SQLITE_OK) return FailRc(rc, "cannot set the journal mode");
      rc = sqlite3_step(s.get());
      std::string mode;
      if (rc == SQLITE_ROW) {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        mode = t ? t : "";
      }
      if (rc != SQLITE_ROW) return FailRc(rc, "cannot set the journal mode");
      if (mode != "wal")
        return Fail(Fault::Fatal, "cannot use a write-ahead log (journal mode stays " + mode + ")", SQLITE_CANTOPEN);
    }
    if ((rc = sqlite3_exec(db.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
      return FailRc(rc, "cannot set synchronous mode");
    return {};
  }

  Attempt PrepareStatements() {
    int rc = SQLITE_OK;
    if ((rc = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", put)) ||
        (rc = Prepare("DELETE FROM prefs WHERE key = ?1", erase)) ||
        (rc = Prepare("DELETE FROM prefs", clear)) || (rc = Prepare("BEGIN IMMEDIATE", begin)) ||
        (rc = Prepare("COMMIT", commit)) || (rc = Prepare("ROLLBACK", rollback))) {
      return Fail(Fault::Fatal, "cannot prepare statements: " + lastError, rc);
    }
    return {};
  }

  Attempt ReadRows(std::map<std::string, Value, std::less<>>& out) {
    int rc = SQLITE_OK;
    const sqlitefile::Statement st = sqlitefile::Prepare(db.get(), "SELECT key, value FROM prefs", rc);
    sqlite3_stmt* s = st.get();
    if (rc != SQLITE_OK) return FailRc(rc, "wrong schema");
    std::string bad;
    while (bad.empty() && (rc = sqlite3_step(s)) == SQLITE_ROW) {
      if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
        bad = "a key that is not text";
        break;
      }
      auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
      switch (sqlite3_column_type(s, 1)) {
        case SQLITE_INTEGER: {
          int64_t v = sqlite3_column_int64(s, 1);
          if (v < INT32_MIN || v > INT32_MAX)
            bad = "key '" + key + "' holds " + std::to_string(v) + ", beyond 32 bits";
          else
            out.emplace(std::move(key), Value(static_cast<int32_t>(v)));
          break;
        }
        case SQLITE_FLOAT:
          out.emplace(std::move(key), Value(static_cast<float>(sqlite3_column_double(s, 1))));
          break;
        case SQLITE_TEXT: {
          auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
          out.emplace(
              std::move(key),
              Value(std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)))));
          break;
        }
        default: bad = "key '" + key + "' holds neither a number nor a text";
      }
    }
    if (!bad.empty()) return Fail(Fault::Unreadable, "wrong contents: " + bad, SQLITE_CORRUPT);
    if (rc != SQLITE_DONE) return FailRc(rc, "cannot read the rows");
    return {};
  }

  void Bind(const std::string& key, const Value& v) {
    sqlite3_bind_text(put.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (v.index()) {
      case 0: sqlite3_bind_int(put.get(), 2, std::get<int32_t>(v)); break;
      case 1: sqlite3_bind_double(put.get(), 2, static_cast<double>(std::get<float>(v))); break;
      default: {
        const std::string& t = std::get<std::string>(v);
        sqlite3_bind_text(put.get(), 2, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      }
    }
  }

  void WarnOnce(const fs::path& file, const std::string& why) {
    if (warned) return;
    warned = true;
    log::Warn("progress cannot be saved to {} now ({}); playing on from memory, every save tries again", file.string(),
              why);
  }

  // Opens the file again after it could only be read, and lays the writes made in memory
  // since over what it holds (nothing else writes it while the game holds its folder).
  bool Reattach(const fs::path& file) {
    auto mem = values;
    Attempt a = PreCheck(file).empty() && sqlitefile::LinkIn(file).empty()
                    ? Load(file)
                    : Attempt{Fault::Fatal, "the file changed while the game ran", SQLITE_CANTOPEN};
    if (a.fault != Fault::None) {
      WarnOnce(file, a.reason);
      return false;
    }
    if (clearAll) {
      values = std::move(mem);
    } else {
      for (const std::string& k : dirty) {
        auto it = mem.find(k);
        if (it == mem.end())
          values.erase(k);
        else
          values.insert_or_assign(k, it->second);
      }
    }
    waiting = false;
    return true;
  }

  // One transaction: either every pending write lands or none does.
  int Commit() {
    int rc = Run(begin.get());
    if (rc == SQLITE_OK && clearAll) rc = Run(clear.get());
    for (auto k = dirty.begin(); rc == SQLITE_OK && k != dirty.end(); ++k) {
      auto it = values.find(*k);
      if (it != values.end()) {
        Bind(*k, it->second);
        rc = Run(put.get());
      } else {
        sqlite3_bind_text(erase.get(), 1, k->data(), static_cast<int>(k->size()), SQLITE_STATIC);
        rc = Run(erase.get());
      }
    }
    if (rc == SQLITE_OK) rc = Run(commit.get());
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db.get())) {
      std::string keep = lastError;
      Run(rollback.get());
      lastError = keep;
    }
    return rc;
  }
};

PrefStore::PrefStore() : impl_(std::make_unique<Impl>()) {}

PrefStore::~PrefStore() = default;

bool PrefStore::Open(const std::filesystem::path& dir, std::string* error) {
  if (impl_->pending())
    log::Warn("preference store: {} unflushed writes dropped by opening {}",
              impl_->dirty.size() + (impl_->clearAll ? 1 : 0), dir.string());
  Close();
  auto fail = [&](const std::string& msg) {
    impl_->Reset();
    log::Error("{}", msg);
    if (error) *error = msg;
    return false;
  };

  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    return fail("preference store folder " + dir.string() + " does not exist or is not a folder");
  const fs::path file = dir / kFileName;
  auto folderNote = [&] {
    return access(dir.c_str(), W_OK) != 0 ? " (folder " + dir.string() + " is not writable)" : std::string();
  };

  const sqlitefile::Recovered r =
      sqlitefile::OpenOrRecover(file, "preference store", [&](sqlitefile::OpenMode mode) {
        const Attempt a = impl_->Load(file, mode == sqlitefile::OpenMode::ReadExclusive);
        return sqlitefile::OpenTry{a.fault == Fault::None, a.reason, a.rc, a.fault == Fault::Fatal};
      });
  movedAside_ = r.movedAside;
  switch (r.state) {
    case sqlitefile::Recovery::Opened: path_ = file; return true;
    case sqlitefile::Recovery::ReadOnly:
    case sqlitefile::Recovery::Unwritten:
      // It stays as it is, and the game plays from what it holds until a flush can write again.
      path_ = file;
      impl_->waiting = true;
      impl_->WarnOnce(file, r.reason);
      return true;
    case sqlitefile::Recovery::Failed: break;
  }
  if (r.link) return fail("preference store refused: " + r.reason);
  if (!r.moveError.empty())
    return fail("preference store " + file.string() + " cannot be read (" + r.reason +
                ") and cannot be moved aside: " + r.moveError + folderNote());
  return fail("cannot open preference store " + file.string() + ": " + r.reason + folderNote());
}

void PrefStore::Close() {
  impl_->Reset();
  path_.clear();
  movedAside_.clear();
}

bool PrefStore::isOpen() const { return impl_->db != nullptr || impl_->waiting; }

bool PrefStore::waiting() const { return impl_->waiting; }

bool PrefStore::HasKey(std::string_view k) const {
  return impl_->values.find(k) != impl_->values.end();
}

int32_t PrefStore::GetInt(std::string_view k, int32_t d) const {
  auto it = impl_->values.find(k);
  if (it == impl_->values.end()) return d;
  if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
  return d;
}

float PrefStore::GetFloat(std::string_view k, float d) const {
  auto it = impl_->values.find(k);
  if (it == impl_->values.end()) return d;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  if (auto* i = std::get_if<int32_t>(&it->second)) return static_cast<float>(*i);
  return d;
}

std::string PrefStore::GetString(std::string_view k, std::string_view d) const {
  auto it = impl_->values.find(k);
  if (it == impl_->values.end()) return std::string(d);
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(d);
}

void PrefStore::SetInt(std::string_view k, int32_t v) { impl_->Put(k, v); }

void PrefStore::SetFloat(std::string_view k, float v) {
  if (std::isnan(v)) {
    log::Warn("preference store: NaN refused for key '{}'", k);
    return;
  }
  impl_->Put(k, v);
}

void PrefStore::SetString(std::string_view k, std::string_view v) { impl_->PutString(k, v); }

void PrefStore::DeleteKey(std::string_view k) {
  auto it = impl_->values.find(k);
  if (it == impl_->values.end()) return;  // not in the file either
  impl_->values.erase(it);
  impl_->MarkDirty(k);
}

void PrefStore::DeleteAll() {
  impl_->values.clear();
  impl_->dirty.clear();
  impl_->clearAll = true;
}

bool PrefStore::Flush() {
  Impl& m = *impl_;
  if (!m.pending() || m.trialSaved) return true;
  if (m.waiting && !m.Reattach(path_)) return false;
  if (m.db) {
    if (m.Commit() != SQLITE_OK) {
      // One error per spell of refused saves, not one per frame that flushes.
      const size_t kept = m.dirty.size() + (m.clearAll ? 1 : 0);
      if (!m.warned)
        log::Error("preference store {}: flush failed ({}); {} writes kept for the next flush, playing on from memory",
                   path_.string(), m.lastError, kept);
      else
        log::Debug("preference store {}: flush failed ({}); {} writes kept", path_.string(), m.lastError, kept);
      m.warned = true;
      return false;
    }
  }
  if (m.warned) log::Info("progress is saved to {} again", path_.string());
  m.warned = false;
  m.dirty.clear();
  m.clearAll = false;
  return true;
}

bool PrefStore::hasPendingWrites() const { return impl_->pending(); }

bool PrefStore::BeginTrial() {
  Impl& m = *impl_;
  if (m.trialSaved || !Flush()) return false;
  m.trialSaved = m.values;
  return true;
}

void PrefStore::EndTrial() {
  Impl& m = *impl_;
  if (!m.trialSaved) return;
  m.values = std::move(*m.trialSaved);
  m.trialSaved.reset();
  m.dirty.clear();
  m.clearAll = false;
}

bool PrefStore::inTrial() const { return impl_->trialSaved.has_value(); }

std::map<std::string, PrefStore::Value, std::less<>> PrefStore::Snapshot() const {
  return impl_->values;
}

}  // namespace rv
