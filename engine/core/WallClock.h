#pragma once
#include <cstdint>
#include <ctime>
#include <string>

// The calendar clock, for records that outlive a run (time stamps in stores, file names,
// dates shown to the player). Game time is Time's, never this.
namespace rv::wallclock {

/// Milliseconds since 1970-01-01 UTC, by the system clock.
int64_t NowUnixMs();
/// `seconds` since 1970-01-01 UTC written by strftime `format`, in local time or in UTC.
/// A result longer than 63 characters comes out empty.
std::string Format(std::time_t seconds, const char* format, bool utc = false);

}  // namespace rv::wallclock
