/*
 * Reads the system clock and formats calendar times through a fixed buffer.
 */
#include "engine/core/WallClock.h"

#include <chrono>

namespace rv::wallclock {

int64_t NowUnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Format(std::time_t seconds, const char* format, bool utc) {
  std::tm tm{};
  if (utc)
    gmtime_r(&seconds, &tm);
  else
    localtime_r(&seconds, &tm);
  char buf[64];
  // strftime returns 0 when the text does not fit and leaves the buffer unspecified, so only the
  // returned length is used.
  const size_t n = std::strftime(buf, sizeof buf, format, &tm);
  return std::string(buf, n);
}

}  // namespace rv::wallclock
