#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rv::platform {

/// A banner's size in density-independent pixels.
struct AdSize {
  int32_t width = 320;
  int32_t height = 50;
  /// The standard banner.
  static constexpr AdSize Banner() { return {320, 50}; }
  constexpr bool operator==(const AdSize&) const = default;
};

/// Where a banner is anchored on the screen.
enum class AdPosition { Top, Bottom };

/// What an ad load asks for. Devices named in `testDevices` receive test ads only.
struct AdRequest {
  /// The identifier that stands for every emulator (the desktop counts as one).
  static constexpr const char* kTestDeviceEmulator = "EMULATOR";

  std::vector<std::string> testDevices;

  /// Whether this request gets test ads on the device `deviceId`.
  bool IsTestDevice(const std::string& deviceId) const {
    for (const std::string& d : testDevices)
      if (d == deviceId) return true;
    return false;
  }
};

}  // namespace rv::platform
