#pragma once
#include <cstdint>

namespace rv::platform {

/// The device's vibration motor. A desktop has none: each request is written to the record
/// of outside calls ("device.vibrate") and counted. Main thread only.
class Vibration {
 public:
  static constexpr int32_t kDefaultMilliseconds = 400;
  static void Vibrate(int32_t milliseconds = kDefaultMilliseconds);
  /// Requests since the process started.
  static int64_t count();
};

}  // namespace rv::platform
