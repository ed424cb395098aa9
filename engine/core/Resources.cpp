/*
 * Resolves resource names against an ordered list of root folders and keeps prefabs in a map keyed
 * by path.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace rv {

std::optional<std::filesystem::path> Resources::Locate(std::string_view name) const {
  static const char* kExtensions[] = {"", ".csv", ".json", ".txt"};
  std::error_code ec;
  // Roots take precedence over extensions: a .txt in the first root wins over a .csv in the
  // second.
  for (const auto& root : roots_)
    for (const char* ext : kExtensions) {
      std::filesystem::path p = root / (std::string(name) + ext);
      // With the error code, an unreachable path counts as no match instead of throwing.
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  auto p = Locate(name);
  if (!p) return std::nullopt;
  std::string error;
  std::optional<std::string> text = ReadTextFile(*p, kMaxResourceBytes, &error);
  // A missing resource returns quietly above; only a file that was found but could not be read is
  // logged.
  if (!text) log::Error("resource {}", error);
  return text;
}

void Resources::RegisterPrefab(std::string path, std::function<GameObject*(Engine&)> factory) {
  // The key needs its own copy, since `path` is moved into the Prefab.
  std::string key = path;
  // Replacing assigns into the existing map node, so pointers from LoadPrefab then see the new
  // factory.
  prefabs_[std::move(key)] = Prefab{std::move(path), std::move(factory)};
}

const Prefab* Resources::LoadPrefab(std::string_view path) const {
  auto it = prefabs_.find(path);
  return it == prefabs_.end() ? nullptr : &it->second;
}

bool Resources::HasGameData() const {
  std::error_code ec;
  for (const auto& root : roots_)
    if (std::filesystem::is_regular_file(root / kDataMarker, ec)) return true;
  return false;
}

std::vector<std::filesystem::path> Resources::DefaultRoots(const std::filesystem::path& exe) {
  std::vector<std::filesystem::path> roots;
  const std::filesystem::path dir = exe.parent_path();
  // A binary at /opt/bin/game looks under /opt/share.
  roots.push_back((dir / ".." / "share" / "rimvale").lexically_normal());
#if defined(RIMVALE_SOURCE_DIR) && defined(RIMVALE_BUILD_BIN_DIR)
  std::error_code ec;
  if (std::filesystem::equivalent(dir, RIMVALE_BUILD_BIN_DIR, ec))
    roots.push_back(std::filesystem::path(RIMVALE_SOURCE_DIR) / "resources");
#endif
  return roots;
}

}  // namespace rv
