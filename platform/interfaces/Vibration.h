#pragma once
#include <cstdint>

namespace rv::platform {

/// The device's vibration motor. Main thread only.
class Vibration {
 public:
  static constexpr int32_t kDefaultMilliseconds = 400;
  virtual ~Vibration() = default;
  /// Runs the motor for `milliseconds`; a device without one ignores it.
  virtual void Vibrate(int32_t milliseconds) = 0;

  /// The motor the game uses (the desktop one unless a test installs another). Not owned by
  /// the caller.
  static Vibration& Get();
  /// Installs `v` (not owned); nullptr restores the desktop one.
  static void Install(Vibration* v);
};

}  // namespace rv::platform
