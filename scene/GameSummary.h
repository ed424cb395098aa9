#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace rv {
class Engine;
}

namespace rv::scene {

/// What the game reports about itself for --dump-state and tools.
struct GameSummary {
  float timeScale = 1.f;
  bool paused = false;
  bool online = false;
  int sceneIndex = -1;
  /// Further game fields by name (state, mode, score, ...), as far as the game has them.
  std::vector<std::pair<std::string, std::variant<int64_t, double, bool, std::string>>> fields;
  /// The bundled mini-game on screen: name, variant, state, score, best, level and its own
  /// fields; empty when none is.
  std::vector<std::pair<std::string, std::variant<int64_t, double, bool, std::string>>> minigame;
  /// Its lists of things (each an array of records in the dump's minigame object).
  std::vector<std::pair<std::string, std::vector<std::vector<std::pair<std::string, std::variant<int64_t, double, bool, std::string>>>>>> minigameLists;
  /// The current mode's own state (null for a mode that reports none).
  nlohmann::json mode;
};

GameSummary SummarizeGame(Engine& engine);

}  // namespace rv::scene
