#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/MirroredStore.h"
#include "platform/interfaces/NotificationService.h"

struct sqlite3;

namespace rv::platform {

/// One share that left the game through the share sheet.
struct SharedItem {
  int64_t atUnixMs = 0;
  std::string action;
  std::string mimeType;
  std::string subject;
  std::string text;
  std::string stream;        ///< the attachment's address as the game gave it
  std::string savedFile;     ///< where the shared image was saved; empty without one
  std::string chooserTitle;  ///< empty when no chooser was asked for
};

/// One address the game asked to open.
struct OpenedAddress {
  int64_t atUnixMs = 0;
  std::string requested;  ///< as the game gave it
  std::string target;     ///< what was opened (a store link mapped to its web page); empty when refused
  std::string outcome;    ///< "launched", "recorded", "refused: ..." or "failed: ..."
};

/// What the game sent out of itself, kept in SQLite (`outbox.sqlite3` in the data
/// directory): the shares, the opened addresses and the scheduled notifications. It is read
/// and written in memory, and every write is saved to the file at once, so another process
/// (`rimvale --notifications`) sees it; a save the disk refuses (full, an I/O error) is warned
/// about once and tried again at the next write and at the end. Without a data directory it
/// lives in memory. A file that cannot be read as an outbox is moved aside to
/// `outbox.sqlite3.corrupt-<YYYYMMDDTHHMMSSZ>`, reported in the log, and replaced by a fresh
/// one; one that cannot be opened at all now (locked by another process, read-only, a link) is
/// left where it is and the run keeps its outbox in memory. Main thread only.
class Outbox {
 public:
  static constexpr const char* kFileName = "outbox.sqlite3";

  Outbox();
  ~Outbox();
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;

  /// The outbox the desktop services write to.
  static Outbox& Default();

  /// Where the file is kept from now on (the folder must exist); empty: in memory. The file
  /// is opened at the next use.
  void SetDataDirectory(std::filesystem::path dir);
  const std::filesystem::path& dataDirectory() const { return dir_; }
  /// The file in use; empty while in memory.
  const std::filesystem::path& path() const { return path_; }
  /// Where the last open moved an unreadable file to; empty when nothing was moved.
  const std::filesystem::path& movedAside() const { return movedAside_; }

  bool AddShare(const SharedItem& s);
  std::vector<SharedItem> Shares();

  bool AddAddress(const OpenedAddress& a);
  std::vector<OpenedAddress> Addresses();

  /// Keeps `n` as given (its dueUnixMs included); several may share an id.
  bool AddNotification(const ScheduledNotification& n);
  /// Removes every notification with `id`; returns how many there were.
  int CancelNotifications(int32_t id);
  void ClearNotifications();
  /// By due time, then in the order scheduled.
  std::vector<ScheduledNotification> Notifications();
  /// Every share, opened address and notification is deleted, in one commit. False when the
  /// commit failed, or when the outbox of the data directory could not be opened (an outbox
  /// in memory then holds nothing of the file's).
  bool EraseAll();

  /// The scheduled notifications of the outbox in `dir`, read without changing anything:
  /// empty when there is no outbox there; nullopt with `error` set when the file cannot be
  /// read as one.
  static std::optional<std::vector<ScheduledNotification>> ReadNotifications(const std::filesystem::path& dir,
                                                                            std::string* error);

 private:
  sqlite3* Db();
  void Close();
  bool Exec(const char* sql);
  /// After a write that reached memory: saves it (a refused save is retried later).
  bool Saved(bool wrote);

  sqlitefile::MirroredStore store_;
  bool tried_ = false;
  std::filesystem::path dir_;
  std::filesystem::path path_;
  std::filesystem::path movedAside_;
};

}  // namespace rv::platform
