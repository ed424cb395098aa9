#pragma once
// Shared set-up of the fuzz targets that need files: one scratch folder per target, removed
// when the fuzzer exits.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace rv::fuzz {

/// The target's scratch folder under /tmp, named after `name` at the first call (each target
/// is its own process, so there is one folder a process); removed at a normal exit.
inline const std::filesystem::path& ScratchDir(const char* name) {
  static const std::filesystem::path dir = [name] {
    std::string tmpl = std::string("/tmp/rimvale-fuzz-") + name + "-XXXXXX";
    std::filesystem::path d = mkdtemp(tmpl.data());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(nullptr), ec);
    });
    return d;
  }();
  return dir;
}

}  // namespace rv::fuzz
