#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/interfaces/PackageManager.h"

namespace rv::platform {

/// Desktop simulation: the installed packages are the identifiers listed in
/// `installed_packages.txt` in the data directory (one per line; blank lines and lines
/// starting with '#' are skipped), read again at every question, so installing a game while
/// the game runs is seen at once. The own package always counts as installed. Identifiers
/// of the wrong form are never installed. Starting a package is recorded ("package.launch
/// ..."). Without a data directory the list lives in memory.
class DesktopPackageManager final : public PackageManager {
 public:
  static constexpr const char* kFileName = "installed_packages.txt";
  static constexpr const char* kDefaultOwnPackage = "com.tuvo.rimvale";

  /// The built-in package manager that PackageManager::Get returns when nothing is installed.
  static DesktopPackageManager& Default();

  void SetDataDirectory(std::filesystem::path dir);
  void SetOwnPackageName(std::string id) { own_ = std::move(id); }

  /// Adds `bundleId` to the installed list or removes it. False for an identifier of the
  /// wrong form or when the list cannot be written.
  bool SetInstalled(std::string_view bundleId, bool installed);
  /// The listed packages, in file order (the own package is not listed).
  std::vector<std::string> Installed();

  bool HasLaunchIntent(std::string_view bundleId) override;
  std::vector<bool> HasLaunchIntents(const std::vector<std::string_view>& bundleIds) override;
  bool Launch(std::string_view bundleId) override;
  std::string OwnPackageName() const override { return own_; }

 private:
  /// The list as stored now; false when the file exists but cannot be read.
  bool Read(std::vector<std::string>& out);

  std::filesystem::path dir_;
  std::string own_ = kDefaultOwnPackage;
  std::vector<std::string> memory_;
  std::string lastError_;  // why the list could not be read last time, already logged
};

}  // namespace rv::platform
