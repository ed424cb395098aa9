#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs/SqliteFile.h"

// How the game's SQLite stores (preferences, game services, outbox) open their file: one
// policy for what is refused, what is read while it cannot be written, and what is moved
// aside, so the stores cannot drift apart on it.
namespace rv::sqlitefile {

/// One try at opening a store file, as the store reports it.
struct OpenTry {
  bool ok = false;
  std::string reason;     ///< why not, when !ok
  int rc = 0;             ///< the SQLite code behind a failure
  bool keepFile = false;  ///< the failure says nothing of the file's contents
};

/// What OpenOrRecover made of a store file.
enum class Recovery {
  Opened,     ///< open for writes (perhaps a fresh file, after the damaged one was moved aside)
  ReadOnly,   ///< the file cannot be written now but was read (the read try succeeded)
  Unwritten,  ///< it cannot be written now and there is nothing to read: start empty
  Failed,     ///< no store can be had there
};

struct Recovered {
  Recovery state = Recovery::Failed;
  /// Failed: why. ReadOnly, Unwritten: why the file cannot be written now.
  std::string reason;
  int rc = 0;                           ///< the SQLite code behind `reason`
  bool link = false;                    ///< Failed because a link stands in the store's place
  std::string moveError;                ///< Failed because the damaged file could not be moved aside
  std::filesystem::path movedAside;     ///< where the damaged file went; empty when nothing moved
};

/// Whether the file or one of its companions exists.
bool AnyFileOfStore(const std::filesystem::path& file);

/// Opens the store `file` through `tryOpen` (which opens it in the mode given and keeps what
/// it opened or read), never through a link. A file that is not a whole database, or whose
/// try says it is damaged, is moved aside (reported on stderr and in the log as the `what`
/// at `file`) and a fresh one tried. A file that cannot be written now (a full disk, an I/O
/// error, a lock) is tried read-only and kept where it is.
Recovered OpenOrRecover(const std::filesystem::path& file, std::string_view what,
                        const std::function<OpenTry(OpenMode)>& tryOpen);

}  // namespace rv::sqlitefile
