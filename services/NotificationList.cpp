/*
 * Prints the scheduled reminders of a data directory as tab-separated records. The whole list is
 * read before the first write, so a failed read leaves `out` untouched and reports only on stderr.
 */
#include "services/NotificationList.h"

#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>

#include "engine/core/WallClock.h"
#include "platform/desktop/Outbox.h"

namespace rv::services {
namespace {
// Works on its own copy, one space per replaced character: "a\r\nb" becomes "a", two spaces, "b".
std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

// The integer division drops the milliseconds: 1999 gives second 1.
std::string LocalTime(int64_t unixMs) {
  return rv::wallclock::Format(static_cast<std::time_t>(unixMs / 1000), "%Y-%m-%d %H:%M:%S");
}
}  // namespace

int ListNotifications(const std::filesystem::path& dataDir, std::ostream& out) {
  std::string error;
  auto list = platform::Outbox::ReadNotifications(dataDir, &error);
  if (!list) {
    std::fprintf(stderr, "rimvale: the scheduled reminders cannot be read: %s\n", error.c_str());
    return 1;
  }
  for (const platform::ScheduledNotification& n : *list)
    out << n.id << '\t' << LocalTime(n.dueUnixMs) << '\t' << OneLine(n.title) << '\t' << OneLine(n.message) << '\n';
  return 0;
}

}  // namespace rv::services
