#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rv::platform {

/// Content addresses for the files of one folder, so that an app receiving a share reads the
/// file through the game, not by a plain path: "content://" + authority + "/files/" + the
/// file's path inside the folder, each part percent-encoded. The game's package declares
/// one provider, named after the package + ".provider", covering its data folder. Main
/// thread only.
class FileProvider {
 public:
  static constexpr const char* kScheme = "content://";
  static constexpr const char* kFilesPath = "/files/";

  /// Declares (or replaces) the provider named `authority` for the folder `root`.
  static void Declare(std::string authority, std::filesystem::path root);
  /// Removes every declared provider.
  static void Reset();
  /// The folder the provider `authority` covers; nullopt when none is declared.
  static std::optional<std::filesystem::path> RootOf(std::string_view authority);

  /// The content address of `file` under `authority`; nullopt when no such provider is
  /// declared or `file` lies outside its folder.
  static std::optional<std::string> GetUriForFile(std::string_view authority, const std::filesystem::path& file);
  /// The file a content address names; nullopt for another scheme, an unknown provider, a
  /// malformed address or a path that would leave the provider's folder.
  static std::optional<std::filesystem::path> Resolve(std::string_view uri);
};

}  // namespace rv::platform
