/*
 * Keeps shares, opened addresses and scheduled notifications as rows in an SQLite database that
 * can be read back later. Db opens the database on first use, in the directory set before or in
 * memory when none is set, and tries this once; SetDataDirectory closes it and allows another try.
 * The adding methods insert one row and pass through Saved, which writes the change on to the
 * file. ReadNotifications stands apart: it opens the file of a given directory read-only, checks
 * it and uses none of the object's state.
 */
#include "platform/desktop/Outbox.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteFile.h"
#include "engine/prefs/SqliteHandle.h"

namespace rv::platform {
namespace {

namespace fs = std::filesystem;

// "RVOB" in the SQLite header marks the file as ours; a foreign database is kept, not written.
constexpr int64_t kApplicationId = 0x52564F42;
// Has to change together with the user_version set in kSchemaSql.
constexpr int64_t kSchemaVersion = 1;

// SQLite assigns seq by itself because it is an INTEGER PRIMARY KEY; the inserts leave it out and
// the readers sort by it to get the order of insertion. A notification's id is a plain column, so
// several rows may carry the same one.
constexpr const char* kSchemaSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE shares(seq INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, action TEXT NOT NULL,"
    " mime TEXT NOT NULL, subject TEXT NOT NULL, body TEXT NOT NULL, stream TEXT NOT NULL,"
    " saved TEXT NOT NULL, chooser TEXT NOT NULL) STRICT;"
    "CREATE TABLE addresses(seq INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, requested TEXT NOT NULL,"
    " target TEXT NOT NULL, outcome TEXT NOT NULL) STRICT;"
    "CREATE TABLE notifications(seq INTEGER PRIMARY KEY, id INTEGER NOT NULL, delay_ms INTEGER NOT NULL,"
    " due_ms INTEGER NOT NULL, title TEXT NOT NULL, message TEXT NOT NULL, ticker TEXT NOT NULL,"
    " sound INTEGER NOT NULL, vibrate INTEGER NOT NULL, lights INTEGER NOT NULL, big_icon TEXT NOT NULL,"
    " small_icon TEXT NOT NULL, color INTEGER NOT NULL, execute_mode INTEGER NOT NULL,"
    " activity TEXT NOT NULL) STRICT;"
    "PRAGMA application_id=1381388098;"
    "PRAGMA user_version=1;"
    "COMMIT;";
// Keeps the decimal number in the schema text equal to the hexadecimal constant.
static_assert(kApplicationId == 1381388098);

constexpr sqlitefile::StoreDef kStore{kApplicationId, kSchemaVersion, kSchemaSql, "outbox", false};

// Used by both notification readers. The column order must match the indexes in ReadNotification,
// and seq settles the order of notifications due at the same millisecond.
constexpr const char* kSelectNotifications =
    "SELECT id, delay_ms, due_ms, title, message, ticker, sound, vibrate, lights, big_icon, small_icon,"
    " color, execute_mode, activity FROM notifications ORDER BY due_ms, seq";

// A prepared statement with the outbox's binds and reads; a failed prepare is logged.
class Statement {
 public:
  // Without a database, or after a failed prepare, the object tests as false, and callers must
  // check that before binding or stepping.
  Statement(sqlite3* db, const char* sql) {
    if (!db) return;
    int rc = SQLITE_OK;
    handle_ = sqlitefile::Prepare(db, sql, rc);
    if (rc != SQLITE_OK) log::Error("outbox: {}", sqlite3_errmsg(db));
  }
  explicit operator bool() const { return handle_ != nullptr; }
  sqlite3_stmt* get() const { return handle_.get(); }
  // Bind positions count from 1, while the column reads below count from 0. SQLite copies the
  // text, so the view may end after the call.
  void Text(int i, std::string_view t) {
    sqlite3_bind_text(get(), i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  }
  void Int(int i, int64_t v) { sqlite3_bind_int64(get(), i, v); }
  // The text is fetched before its byte count, so the count fits the UTF-8 form. A null column
  // becomes an empty string.
  std::string ColText(int i) const {
    const unsigned char* t = sqlite3_column_text(get(), i);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(get(), i)))
             : std::string();
  }
  int64_t ColInt(int i) const { return sqlite3_column_int64(get(), i); }

 private:
  sqlitefile::Statement handle_;
};


// Indexes follow kSelectNotifications. Flags are stored as integers, and anything but 0 reads as
// true.
ScheduledNotification ReadNotification(const Statement& s) {
  ScheduledNotification n;
  n.id = static_cast<int32_t>(s.ColInt(0));
  n.delayMs = s.ColInt(1);
  n.dueUnixMs = s.ColInt(2);
  n.title = s.ColText(3);
  n.message = s.ColText(4);
  n.ticker = s.ColText(5);
  n.sound = s.ColInt(6) != 0;
  n.vibrate = s.ColInt(7) != 0;
  n.lights = s.ColInt(8) != 0;
  n.bigIcon = s.ColText(9);
  n.smallIcon = s.ColText(10);
  n.color = static_cast<int32_t>(s.ColInt(11));
  n.executeMode = static_cast<int32_t>(s.ColInt(12));
  n.activity = s.ColText(13);
  return n;
}

}  // namespace

Outbox::Outbox() : store_(kStore) {}
Outbox::~Outbox() { Close(); }

Outbox& Outbox::Default() {
  static Outbox o;
  return o;
}

// Leaves tried_ as it is: once Db has made its try, a plain Close does not lead to another
// opening, but SetDataDirectory does.
void Outbox::Close() {
  store_.Close();
  path_.clear();
}

// The answer says whether the row was written to the database, not whether the file took it; the
// result of the save is not passed on.
bool Outbox::Saved(bool wrote) {
  if (wrote) store_.Save();
  return wrote;
}

// Opens nothing yet. The new directory takes effect at the next call that needs the database.
void Outbox::SetDataDirectory(fs::path dir) {
  Close();
  dir_ = std::move(dir);
  tried_ = false;
  movedAside_.clear();
}

// Logs a failure but does not roll back; a caller that sends a transaction has to do that itself.
bool Outbox::Exec(const char* sql) {
  sqlite3* db = Db();
  if (!db) return false;
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  log::Error("outbox: {}", sqlite3_errmsg(db));
  return false;
}

// tried_ is set before the attempt, so a directory that fails is not opened, and its error not
// logged, again at each call.
sqlite3* Outbox::Db() {
  if (store_.db() || tried_) return store_.db();
  tried_ = true;
  if (dir_.empty()) {
    store_.OpenInMemory();
    return store_.db();
  }
  const fs::path file = dir_ / kFileName;
  std::string reason;
  const bool kept = store_.Open(file, reason);
  // Read before the result is looked at, so a moved file is known even if the opening failed.
  movedAside_ = store_.movedAside();
  if (kept)
    path_ = file;
  else
    log::Error("the outbox cannot be kept in {} ({}); it is kept in memory for this run", file.string(), reason);
  return store_.db();
}

bool Outbox::AddShare(const SharedItem& s) {
  Statement st(Db(), "INSERT INTO shares(at_ms, action, mime, subject, body, stream, saved, chooser)"
                     " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  if (!st) return false;
  st.Int(1, s.atUnixMs);
  st.Text(2, s.action);
  st.Text(3, s.mimeType);
  st.Text(4, s.subject);
  st.Text(5, s.text);
  st.Text(6, s.stream);
  st.Text(7, s.savedFile);
  st.Text(8, s.chooserTitle);
  // The insert ran outside a transaction, so it is already committed when the save starts.
  if (sqlite3_step(st.get()) == SQLITE_DONE) return Saved(true);
  log::Error("outbox: share not kept: {}", sqlite3_errmsg(store_.db()));
  return false;
}

// Oldest first. The columns are listed in the order of SharedItem's fields, because the rows are
// built by position; a change to one needs the other. An empty list can also mean that there was
// no database.
std::vector<SharedItem> Outbox::Shares() {
  std::vector<SharedItem> out;
  Statement st(Db(), "SELECT at_ms, action, mime, subject, body, stream, saved, chooser FROM shares ORDER BY seq");
  if (!st) return out;
  while (sqlite3_step(st.get()) == SQLITE_ROW)
    out.push_back({st.ColInt(0), st.ColText(1), st.ColText(2), st.ColText(3), st.ColText(4), st.ColText(5),
                   st.ColText(6), st.ColText(7)});
  return out;
}

bool Outbox::AddAddress(const OpenedAddress& a) {
  Statement st(Db(), "INSERT INTO addresses(at_ms, requested, target, outcome) VALUES(?1, ?2, ?3, ?4)");
  if (!st) return false;
  st.Int(1, a.atUnixMs);
  st.Text(2, a.requested);
  st.Text(3, a.target);
  st.Text(4, a.outcome);
  if (sqlite3_step(st.get()) == SQLITE_DONE) return Saved(true);
  log::Error("outbox: address not kept: {}", sqlite3_errmsg(store_.db()));
  return false;
}

// Built by position like Shares, so the column list has to follow the fields of OpenedAddress.
std::vector<OpenedAddress> Outbox::Addresses() {
  std::vector<OpenedAddress> out;
  Statement st(Db(), "SELECT at_ms, requested, target, outcome FROM addresses ORDER BY seq");
  if (!st) return out;
  while (sqlite3_step(st.get()) == SQLITE_ROW)
    out.push_back({st.ColInt(0), st.ColText(1), st.ColText(2), st.ColText(3)});
  return out;
}

// An id that is already present does not replace the earlier row; both stay until they are
// cancelled.
bool Outbox::AddNotification(const ScheduledNotification& n) {
  Statement st(Db(),
               "INSERT INTO notifications(id, delay_ms, due_ms, title, message, ticker, sound, vibrate, lights,"
               " big_icon, small_icon, color, execute_mode, activity)"
               " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
  if (!st) return false;
  st.Int(1, n.id);
  st.Int(2, n.delayMs);
  st.Int(3, n.dueUnixMs);
  st.Text(4, n.title);
  st.Text(5, n.message);
  st.Text(6, n.ticker);
  st.Int(7, n.sound);
  st.Int(8, n.vibrate);
  st.Int(9, n.lights);
  st.Text(10, n.bigIcon);
  st.Text(11, n.smallIcon);
  st.Int(12, n.color);
  st.Int(13, n.executeMode);
  st.Text(14, n.activity);
  if (sqlite3_step(st.get()) == SQLITE_DONE) return Saved(true);
  log::Error("outbox: notification not kept: {}", sqlite3_errmsg(store_.db()));
  return false;
}

// Deletes all rows with this id and returns how many there were: two notifications with id 7 give
// 2, and a second call gives 0. A failure gives 0 as well, with a log line.
int Outbox::CancelNotifications(int32_t id) {
  Statement st(Db(), "DELETE FROM notifications WHERE id = ?1");
  if (!st) return 0;
  st.Int(1, id);
  if (sqlite3_step(st.get()) != SQLITE_DONE) {
    log::Error("outbox: notifications {} not cancelled: {}", id, sqlite3_errmsg(store_.db()));
    return 0;
  }
  // Has to be read right after the delete, since it reports on the connection's latest change.
  // With nothing deleted, the save is skipped.
  const int n = sqlite3_changes(store_.db());
  Saved(n > 0);
  return n;
}

void Outbox::ClearNotifications() { Saved(Exec("DELETE FROM notifications")); }

bool Outbox::EraseAll() {
  // Db comes first because opening is what fills path_. A directory without an open file is
  // refused: erasing would touch only memory and leave the stored rows in place. With no directory
  // set, the outbox in memory is erased.
  if (!Db() || (!dir_.empty() && path_.empty())) return false;
  if (Exec("BEGIN IMMEDIATE; DELETE FROM shares; DELETE FROM addresses; DELETE FROM notifications; COMMIT;"))
    return store_.Save();
  // A statement that failed after BEGIN leaves the transaction open; without this the next BEGIN
  // would fail.
  sqlite3_exec(store_.db(), "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

std::vector<ScheduledNotification> Outbox::Notifications() {
  std::vector<ScheduledNotification> out;
  Statement st(Db(), kSelectNotifications);
  if (!st) return out;
  while (sqlite3_step(st.get()) == SQLITE_ROW) out.push_back(ReadNotification(st));
  return out;
}

// An empty list means there is nothing scheduled, including when the file does not exist or holds
// no store yet. nullopt means the file could not be read, with the reason in error if one was
// passed.
std::optional<std::vector<ScheduledNotification>> Outbox::ReadNotifications(const fs::path& dir,
                                                                           std::string* error) {
  std::vector<ScheduledNotification> out;
  const fs::path file = dir / kFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return out;
  auto fail = [&](const std::string& why) -> std::optional<std::vector<ScheduledNotification>> {
    if (error) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  // Both checks look at the file before SQLite opens it, and an empty string from them means no
  // objection.
  if (std::string why = sqlitefile::LinkIn(file); !why.empty()) return fail(why);
  if (std::string why = sqlitefile::PreCheck(file); !why.empty()) return fail(why);
  sqlite3* opened = nullptr;
  const int openRc = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
  // SQLite can hand back a connection even when opening fails, so the handle takes it before the
  // result is tested and closes it on every return. The pointer can also be null, hence the
  // fallback text below.
  const sqlitefile::Database handle(opened);
  sqlite3* db = handle.get();
  if (openRc != SQLITE_OK) return fail(db ? sqlite3_errmsg(db) : "cannot open");
  // Waits a while for a lock held by another connection, where a read would otherwise fail at
  // once.
  sqlite3_busy_timeout(db, sqlitefile::kBusyTimeoutMs);
  bool fresh = false;
  int rc = SQLITE_OK;
  std::string why = sqlitefile::CheckStore(db, kStore, fresh, rc);
  // A fresh database has no tables to check or read, so both blocks are skipped and the list stays
  // empty.
  if (why.empty() && !fresh) {
    why = sqlitefile::IntegrityProblems(db, rc);
    // An rc other than SQLITE_OK means the check itself could not run; a text with a good rc lists
    // the damage it found.
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
    else if (!why.empty()) why = "damaged: " + why;
  }
  if (why.empty() && !fresh) {
    Statement st(db, kSelectNotifications);
    if (!st) why = sqlite3_errmsg(db);
    rc = SQLITE_ROW;
    while (st && (rc = sqlite3_step(st.get())) == SQLITE_ROW) out.push_back(ReadNotification(st));
    // The loop also stops on an error, and only SQLITE_DONE proves that all rows were read.
    // Otherwise the partial list is dropped and the call fails.
    if (st && rc != SQLITE_DONE) why = sqlite3_errmsg(db);
  }
  if (!why.empty()) return fail(why);
  return out;
}

}  // namespace rv::platform
