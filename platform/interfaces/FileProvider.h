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
  virtual ~FileProvider() = default;

  /// The content address of `file` under `authority`; nullopt when no such provider is
  /// declared or `file` lies outside its folder.
  virtual std::optional<std::string> GetUriForFile(std::string_view authority,
                                                   const std::filesystem::path& file) const = 0;
  /// The file a content address names; nullopt for another scheme, an unknown provider, a
  /// malformed address or a path that would leave the provider's folder.
  virtual std::optional<std::filesystem::path> Resolve(std::string_view uri) const = 0;

  /// The providers the game uses (the desktop ones unless a test installs others). Not owned
  /// by the caller.
  static FileProvider& Get();
  /// Installs `p` (not owned); nullptr restores the desktop one.
  static void Install(FileProvider* p);
};

/// The authority of the game's file provider for `ownPackage`.
inline std::string ProviderAuthority(const std::string& ownPackage) { return ownPackage + ".provider"; }

}  // namespace rv::platform
