#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace rv::app {

/// The data directory: `requested` when given, else $XDG_DATA_HOME/rimvale (an empty
/// XDG_DATA_HOME counts as unset), else ~/.local/share/rimvale.
std::filesystem::path ResolveDataDir(const std::string& requested);
/// Creates the folder if needed and proves it writable. Returns an error text naming the
/// folder and the reason, or nothing when it is usable.
std::optional<std::string> PrepareDataDir(const std::filesystem::path& dir);

}  // namespace rv::app
