#pragma once
#include <filesystem>
#include <iosfwd>

namespace rv::services {

/// `rimvale --notifications`: one line per reminder scheduled in the outbox of `dataDir`,
/// soonest first: id, due time (local, "YYYY-MM-DD HH:MM:SS"), title and message separated
/// by tabs (tabs and line breaks inside a text become spaces), and nothing else. Returns the
/// exit code: 0, or 1 after a one-line error on stderr when the outbox cannot be read.
int ListNotifications(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace rv::services
