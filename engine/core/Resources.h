#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class Engine;
class GameObject;

/// A registered template: "Prefabs/" + name. Copying it calls the factory, which builds a
/// fresh object tree in the engine and returns its root (owned by the engine).
struct Prefab {
  std::string path;
  std::function<GameObject*(Engine&)> factory;
};

/// Finds text resources on disk and keeps the template registry.
/// Text resources are looked up by name without extension ("level_data" finds
/// "level_data.csv"), in the roots in the order given.
class Resources {
 public:
  /// The file whose presence says that a root holds the game's data (not only extra files).
  static constexpr const char* kDataMarker = "level_data.csv";

  /// Roots in search order: the --resources folder, then DefaultRoots.
  void SetRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  /// Where a resource file lives, trying the name as given and with .csv, .json, .txt.
  std::optional<std::filesystem::path> Locate(std::string_view name) const;
  /// The whole text of a resource, or nothing when it does not exist or cannot be read.
  std::optional<std::string> LoadText(std::string_view name) const;

  /// Registers (or replaces) the template at `path`, e.g. "Prefabs/Ball".
  void RegisterPrefab(std::string path, std::function<GameObject*(Engine&)> factory);
  /// The template at `path`, or nullptr. The pointer stays valid while the registry lives.
  const Prefab* LoadPrefab(std::string_view path) const;

  /// Whether some root holds the game's data (kDataMarker).
  bool HasGameData() const;

  /// The default roots for a binary at `exe`, in search order: its install prefix's data
  /// (`<exe dir>/../share/rimvale`), then, only for the binary of the build tree it was
  /// built in, the source tree's resources folder. A copied or installed binary never reads
  /// a source tree that happens to be left on the machine.
  static std::vector<std::filesystem::path> DefaultRoots(const std::filesystem::path& exe);

 private:
  std::vector<std::filesystem::path> roots_;
  std::map<std::string, Prefab, std::less<>> prefabs_;
};

}  // namespace rv
