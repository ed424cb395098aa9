/*
 * Turns files into provider URIs and back, by way of a table that maps authorities to root
 * folders. The table lives in the engine's run state and is filled on first use: lookups and
 * changes go through Providers(), which puts in the game's provider, except SetGameProvider, which
 * throws the table away so that the next use refills it. GetUriForFile and Resolve mirror each
 * other: one encodes the path below the root part by part, the other decodes and checks each part.
 */
#include "platform/desktop/DesktopFileProvider.h"

#include "engine/core/Engine.h"
#include "platform/interfaces/PercentEncoding.h"
#include "platform/interfaces/ServiceSlot.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;

fs::path Normal(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  return (ec ? p : abs).lexically_normal();
}

// `file`'s path inside `root`; nullopt when it is not inside.
std::optional<fs::path> Inside(const fs::path& root, const fs::path& file) {
  // Compares the paths as text, so the file need not exist. With root /data/game,
  // /data/game/a/../b.png gives b.png, while /data/other/x gives ../other/x and is refused for its
  // ".."; the root itself gives "." and is refused too.
  const fs::path rel = Normal(file).lexically_relative(Normal(root));
  if (rel.empty() || rel == ".") return std::nullopt;
  for (const fs::path& part : rel)
    if (part == "..") return std::nullopt;
  return rel;
}
}  // namespace

FileProvider& FileProvider::Get() { return ServiceSlot<FileProvider>::Get<&DesktopFileProvider::Default>(); }
void FileProvider::Install(FileProvider* p) { ServiceSlot<FileProvider>::Install(p); }

DesktopFileProvider& DesktopFileProvider::Default() {
  static DesktopFileProvider p;
  return p;
}

struct DesktopFileProvider::RunTable {
  Table providers;
  // Tells a table not yet filled from one emptied by Reset(), which must stay empty.
  bool made = false;
};

DesktopFileProvider::Table& DesktopFileProvider::Providers(Engine& engine) const {
  RunTable& run = engine.RunState<RunTable>();
  if (!run.made) {
    run.made = true;
    if (!gameRoot_.empty()) run.providers.emplace(gameAuthority_, gameRoot_);
  }
  return run.providers;
}

void DesktopFileProvider::SetGameProvider(std::string authority, fs::path root) {
  gameAuthority_ = std::move(authority);
  gameRoot_ = std::move(root);
  if (Engine* engine = Engine::TryGet()) engine->RunState<RunTable>() = {};
}

void DesktopFileProvider::Declare(std::string authority, fs::path root) {
  Providers(Engine::Get())[std::move(authority)] = std::move(root);
}

void DesktopFileProvider::Reset() {
  // Providers() fills the table before clear() empties it; clearing an unfilled one would let the
  // next use put the game's provider back.
  if (Engine* engine = Engine::TryGet()) Providers(*engine).clear();
}

std::optional<fs::path> DesktopFileProvider::RootOf(std::string_view authority) const {
  Engine* engine = Engine::TryGet();
  if (!engine) return std::nullopt;
  const Table& table = Providers(*engine);
  auto it = table.find(authority);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> DesktopFileProvider::GetUriForFile(std::string_view authority, const fs::path& file) const {
  std::optional<fs::path> root = RootOf(authority);
  if (!root) return std::nullopt;
  std::optional<fs::path> rel = Inside(*root, file);
  if (!rel) return std::nullopt;
  std::string uri = std::string(kScheme) + std::string(authority) + "/files";
  for (const fs::path& part : *rel) uri += "/" + PercentEncoding::Encode(part.string());
  return uri;
}

std::optional<fs::path> DesktopFileProvider::Resolve(std::string_view uri) const {
  const std::string_view scheme = kScheme;
  if (uri.substr(0, scheme.size()) != scheme) return std::nullopt;
  std::string_view rest = uri.substr(scheme.size());
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::optional<fs::path> root = RootOf(rest.substr(0, slash));
  if (!root) return std::nullopt;
  std::string_view path = rest.substr(slash);
  const std::string_view files = kFilesPath;
  if (path.substr(0, files.size()) != files) return std::nullopt;
  path = path.substr(files.size());
  fs::path rel;
  while (!path.empty()) {
    const size_t next = path.find('/');
    // Splitting comes before decoding, so an encoded slash can't add a level: "a%2Fb" decodes to
    // "a/b" and is refused. An empty part, as in "a//b", is refused too.
    std::optional<std::string> part = PercentEncoding::Decode(path.substr(0, next));
    if (!part || part->empty() || *part == "." || *part == ".." || part->find('/') != std::string::npos ||
        part->find('\0') != std::string::npos)
      return std::nullopt;
    rel /= *part;
    if (next == std::string_view::npos) break;
    path = path.substr(next + 1);
  }
  if (rel.empty()) return std::nullopt;
  return *root / rel;
}

}  // namespace rv::platform
