#pragma once
#include <cstdint>

#include "platform/interfaces/Vibration.h"

namespace rv::platform {

/// A desktop has no vibration motor: each request is written to the record of outside calls
/// ("device.vibrate ms=N") and counted.
class DesktopVibration final : public Vibration {
 public:
  /// The built-in motor that Vibration::Get returns when nothing is installed.
  static DesktopVibration& Default();

  void Vibrate(int32_t milliseconds) override;
  /// Requests made of this motor (for Default: since the process started).
  int64_t count() const { return count_; }

 private:
  int64_t count_ = 0;
};

}  // namespace rv::platform
