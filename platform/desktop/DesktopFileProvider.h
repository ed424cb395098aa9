#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/interfaces/FileProvider.h"

namespace rv::platform {

/// Desktop providers: a table of authorities and the folders they cover, declared by the
/// desktop set-up (the game's own) and by tests.
class DesktopFileProvider final : public FileProvider {
 public:
  /// The built-in providers that FileProvider::Get returns when nothing is installed.
  static DesktopFileProvider& Default();

  /// Declares (or replaces) the provider named `authority` for the folder `root`.
  void Declare(std::string authority, std::filesystem::path root);
  /// Removes every declared provider.
  void Reset();
  /// The folder the provider `authority` covers; nullopt when none is declared.
  std::optional<std::filesystem::path> RootOf(std::string_view authority) const;

  std::optional<std::string> GetUriForFile(std::string_view authority,
                                           const std::filesystem::path& file) const override;
  std::optional<std::filesystem::path> Resolve(std::string_view uri) const override;

 private:
  std::map<std::string, std::filesystem::path, std::less<>> providers_;
};

}  // namespace rv::platform
