#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rv::platform {

/// The platform's package manager: which apps are installed, and starting one. Main thread
/// only.
class PackageManager {
 public:
  virtual ~PackageManager() = default;
  /// Whether the package is installed with something to start (its launch intent).
  virtual bool HasLaunchIntent(std::string_view bundleId) = 0;
  /// HasLaunchIntent for each of `bundleIds`, in order. One question for a whole list, so a
  /// long list costs one look at what is installed, not one per entry.
  virtual std::vector<bool> HasLaunchIntents(const std::vector<std::string_view>& bundleIds);
  /// Starts the installed package; false when it has nothing to start.
  virtual bool Launch(std::string_view bundleId) = 0;
  /// The running game's own package identifier.
  virtual std::string OwnPackageName() const = 0;

  /// The package manager the game uses (the desktop one unless a test installs another).
  /// Not owned by the caller.
  static PackageManager& Get();
  /// Installs `p` (not owned); nullptr restores the desktop one.
  static void Install(PackageManager* p);
};

}  // namespace rv::platform
