#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/interfaces/FileProvider.h"

namespace rv {
class Engine;
}

namespace rv::platform {

/// Desktop providers: a table of authorities and the folders they cover. The table belongs
/// to the running engine's run (Engine::RunState) and goes with it; each run's table starts
/// with the game's own provider from the desktop set-up. Without an engine no provider is
/// declared.
class DesktopFileProvider final : public FileProvider {
 public:
  /// The built-in providers that FileProvider::Get returns when nothing is installed.
  static DesktopFileProvider& Default();

  /// The provider every run starts with (the desktop set-up's: the game's own); an empty
  /// `root` declares none. The running engine's table, if any, is replaced by it.
  void SetGameProvider(std::string authority, std::filesystem::path root);
  /// Declares (or replaces), for the running engine's run, the provider named `authority`
  /// for the folder `root`. Requires an Engine.
  void Declare(std::string authority, std::filesystem::path root);
  /// Removes every provider of the running engine's run, the game's own too (none without
  /// an engine).
  void Reset();
  /// The folder the provider `authority` covers in the running engine's run; nullopt when
  /// none is declared.
  std::optional<std::filesystem::path> RootOf(std::string_view authority) const;

  std::optional<std::string> GetUriForFile(std::string_view authority,
                                           const std::filesystem::path& file) const override;
  std::optional<std::filesystem::path> Resolve(std::string_view uri) const override;

 private:
  using Table = std::map<std::string, std::filesystem::path, std::less<>>;
  struct RunTable;
  /// `engine`'s table, made from the game's provider on first use.
  Table& Providers(Engine& engine) const;

  std::string gameAuthority_;
  std::filesystem::path gameRoot_;
};

}  // namespace rv::platform
