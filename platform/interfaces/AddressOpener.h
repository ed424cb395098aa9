#pragma once
#include <string_view>

namespace rv::platform {

/// What became of an address the game asked to open.
enum class OpenOutcome { Launched, Recorded, Refused, Failed };
const char* OpenOutcomeName(OpenOutcome o);

/// The platform's open-address facility: leaves the game for a web or store page. Main
/// thread only.
class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  /// Opens `address` outside the game. Never throws; the game goes on whatever happens.
  virtual OpenOutcome Open(std::string_view address) = 0;

  /// The facility the game uses (the desktop one unless a test installs another). Not
  /// owned by the caller.
  static AddressOpener& Get();
  /// Installs `o` (not owned) as the facility; nullptr restores the desktop one.
  static void Install(AddressOpener* o);
};

}  // namespace rv::platform
