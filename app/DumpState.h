#pragma once
#include <filesystem>
#include <string>

namespace rv {
class Engine;
}

namespace rv::app {

/// Writes the run's state as JSON: frame, game, prefs (as the game sees them now), outside
/// (the record of outside calls), log (the last 200 lines). Returns false with `error` set
/// when the file cannot be written.
bool WriteDumpState(Engine& engine, const std::filesystem::path& file, std::string* error);

}  // namespace rv::app
