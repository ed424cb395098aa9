#include "engine/prefs/StoreRecovery.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace rv::sqlitefile {
namespace fs = std::filesystem;

bool AnyFileOfStore(const fs::path& file) {
  if (Exists(file)) return true;
  for (const char* c : kCompanions)
    if (Exists(WithSuffix(file, c))) return true;
  return false;
}

namespace {

Recovered Result(Recovery state, const OpenTry& t = {}) {
  Recovered out;
  out.state = state;
  out.reason = t.reason;
  out.rc = t.rc;
  return out;
}

// After a write try that failed: a failure that may pass is tried read-only (or, with no file
// yet, starts empty); a damaged file is returned for moving aside as `t`.
bool TryReading(const fs::path& file, const std::function<OpenTry(OpenMode)>& tryOpen, OpenTry& t,
                Recovered& out) {
  if (!t.keepFile || !MayPass(t.rc)) return false;
  if (!AnyFileOfStore(file)) {
    out = Result(Recovery::Unwritten, t);
    return true;
  }
  OpenTry r = tryOpen(OpenMode::ReadExclusive);
  if (r.ok) {
    out = Result(Recovery::ReadOnly, t);
    return true;
  }
  if (!r.keepFile) t = std::move(r);  // the read says the file is damaged
  return false;
}

}  // namespace

Recovered OpenOrRecover(const fs::path& file, std::string_view what, const std::function<OpenTry(OpenMode)>& tryOpen) {
  if (std::string link = LinkIn(file); !link.empty()) {
    Recovered out = Result(Recovery::Failed, {false, std::move(link), SQLITE_CANTOPEN, true});
    out.link = true;
    return out;
  }
  const std::string pre = PreCheck(file);
  OpenTry t = pre.empty() ? tryOpen(OpenMode::Write) : OpenTry{false, pre, SQLITE_NOTADB, false};
  if (t.ok) return Result(Recovery::Opened);
  Recovered out;
  if (TryReading(file, tryOpen, t, out)) return out;
  if (t.keepFile) return Result(Recovery::Failed, t);

  fs::path aside;
  std::string moveError;
  if (!MoveAside(file, aside, moveError)) {
    out = Result(Recovery::Failed, t);
    out.moveError = std::move(moveError);
    return out;
  }
  std::fprintf(stderr, "rimvale: %.*s %s cannot be read (%s); moved it to %s and started a fresh one\n",
               static_cast<int>(what.size()), what.data(), file.c_str(), t.reason.c_str(), aside.c_str());
  log::Error("{} {} cannot be read ({}); moved it to {} and started a fresh one", what, file.string(), t.reason,
             aside.string());
  // The fresh file is never moved aside again: a failure now is the folder's or the disk's.
  t = tryOpen(OpenMode::Write);
  out = t.ok ? Result(Recovery::Opened) : Result(MayPass(t.rc) ? Recovery::Unwritten : Recovery::Failed, t);
  out.movedAside = aside;
  return out;
}

}  // namespace rv::sqlitefile
