/*
 * Carries out a share by finding the file behind the attachment, keeping a copy, noting the share
 * in the outbox and the record, and showing a sheet over the game. Attachment and Keep report
 * trouble through `why`, which ends up as the line shown on the sheet, so a failed attachment does
 * not stop the share. The notes are made before the engine run is looked up, so a share without a
 * running game is still kept. The overlay belongs to a run, while the last saved path and the copy
 * counter belong to the service.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/desktop/Outbox.h"
#include "platform/interfaces/FileProvider.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/overlays/OverlayHost.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;

// Precise to the second only, so two shares can get the same stamp: the counter in Keep tells them
// apart.
std::string LocalStamp() { return wallclock::Format(std::time(nullptr), "%Y%m%d-%H%M%S"); }
}  // namespace

ShareSheet& ShareSheet::Get() { return ServiceSlot<ShareSheet>::Get<&DesktopShareSheet::Default>(); }
void ShareSheet::Install(ShareSheet* s) { ServiceSlot<ShareSheet>::Install(s); }

DesktopShareSheet& DesktopShareSheet::Default() {
  static DesktopShareSheet s;
  return s;
}

// The sheet of one engine's run.
struct DesktopShareSheet::Run {
  explicit Run(DesktopShareSheet&) {
    // The overlay is built under the host's root, so it is dropped when the host is detached and
    // the next share builds another.
    host.SetOnDetached([this] { overlay.reset(); });
  }
  ~Run() { overlay.reset(); }
  OverlayHost host{"(platform) share sheet", kSortOrder};
  std::optional<ShareSheetOverlay> overlay;
};

DesktopShareSheet::DesktopShareSheet() = default;
DesktopShareSheet::~DesktopShareSheet() = default;

Outbox& DesktopShareSheet::outbox() const { return outbox_ ? *outbox_ : Outbox::Default(); }

// There are three outcomes: a path to a regular file, nothing with a reason in `why`, or nothing
// with `why` empty. The last means a plain link or no attachment, and Share relies on the
// difference to choose its wording.
std::optional<fs::path> DesktopShareSheet::Attachment(const ShareIntent& intent, std::string& why) {
  why.clear();
  const std::string& s = intent.stream;
  std::optional<fs::path> file;
  // rfind from position 0 can match only at the start, so this is a prefix test.
  if (s.rfind(FileProvider::kScheme, 0) == 0) {
    if (!intent.grantReadPermission) {
      why = "the receiver was not allowed to read it";
      return std::nullopt;
    }
    file = FileProvider::Get().Resolve(s);
    if (!file) {
      why = "no file provider answers for it";
      return std::nullopt;
    }
  } else if (s.rfind("file://", 0) == 0) {
    file = fs::path(s.substr(7));
  } else {
    return std::nullopt;  // a plain link travels as it is
  }
  std::error_code ec;
  if (!fs::is_regular_file(*file, ec)) {
    why = file->string() + " does not exist";
    return std::nullopt;
  }
  return file;
}

// An empty path means failure, with the reason in `why`. It cannot be confused with the case
// without a data directory, which gives back the file itself.
fs::path DesktopShareSheet::Keep(const fs::path& file, std::string& why) {
  if (dataDir_.empty()) return file;
  const fs::path folder = dataDir_ / kSharedFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    why = "cannot create " + folder.string() + ": " + ec.message();
    return {};
  }
  fs::path copy;
  // The counter goes up at each pass, so a taken name leads to a new one. The first copy of a
  // process may be "share-20240309-140507-1.png". The check on disk is needed because the counter
  // starts again with each process while the folder stays.
  do {
    copy = folder / fmt::format("share-{}-{}{}", LocalStamp(), ++copies_, file.extension().string());
  } while (fs::exists(copy, ec));
  fs::copy_file(file, copy, ec);
  if (ec) {
    why = "cannot copy to " + copy.string() + ": " + ec.message();
    return {};
  }
  return copy;
}

void DesktopShareSheet::Share(const ShareIntent& intent, bool chooser, std::string_view chooserTitle) {
  std::string why;
  std::optional<fs::path> file = Attachment(intent, why);
  fs::path saved;
  std::string savedLine;
  // A file gives the saved or not-saved line, a stream without a reason is shown as a link, and
  // the rest is reported as nothing attached.
  if (file) {
    saved = Keep(*file, why);
    savedLine = saved.empty() ? "Picture not saved: " + why : "Picture saved to " + saved.string();
  } else if (!intent.stream.empty() && why.empty()) {
    savedLine = "Link: " + intent.stream;
  } else {
    savedLine = intent.stream.empty() ? "Nothing attached" : "Nothing attached: " + why;
  }
  // Set even when empty, so a share without a picture does not leave the path of an earlier one
  // behind.
  lastSaved_ = saved;
  const std::string title = chooser ? std::string(chooserTitle) : std::string();
  outbox().AddShare({wallclock::NowUnixMs(), intent.action, intent.mimeType, intent.subject, intent.text, intent.stream,
                     saved.string(), title});
  OutsideRecord::Get().Add(fmt::format("share.sheet action={} type={} subject=\"{}\" text=\"{}\" stream={} saved={}",
                                       intent.action, intent.mimeType, intent.subject, intent.text,
                                       intent.stream.empty() ? "-" : intent.stream,
                                       saved.empty() ? "-" : saved.string()));
  log::Info("share: {}", savedLine);
  Run* run = runs_.Current();
  if (!run) {
    log::Warn("share: no game running to show the sheet over");
    return;
  }
  run->host.Sync();
  // An overlay still attached is reused for the next share. Otherwise a new one is built, and its
  // close button goes through Close, so that closing is recorded the same way from both sides.
  if (!run->overlay || !run->host.attached()) run->overlay.emplace(run->host.Root(), [this] { Close(); });
  run->overlay->Show({title.empty() ? "Share" : title, saved.empty() ? fs::path() : saved, intent.subject, intent.text,
                  savedLine});
}

// Does nothing unless a sheet is on screen, so a second call adds no second "closed" line to the
// record.
void DesktopShareSheet::Close() {
  Run* run = runs_.Current();
  if (!run) return;
  run->host.Sync();
  if (!run->overlay || !run->host.attached() || !run->overlay->shown()) return;
  run->overlay->Hide();
  OutsideRecord::Get().Add("share.sheet.closed");
}

// An overlay whose host is no longer attached is reported as none, so shown() is false for it too.
const ShareSheetOverlay* DesktopShareSheet::overlay() const {
  const Run* run = runs_.Existing();
  return run && run->overlay && run->host.attached() ? &*run->overlay : nullptr;
}

bool DesktopShareSheet::shown() const {
  const ShareSheetOverlay* o = overlay();
  return o && o->shown();
}

}  // namespace rv::platform
