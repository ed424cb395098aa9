#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace rv {
class Engine;
}

namespace rv::scene::minigames {

/// Builds every bundled mini-game's screen (hidden), registers each with the game manager
/// (after the shell built it) and with the sibling-games panel's list of bundled games, and
/// gives each its panel icon.
void BuildMiniGames(Engine& engine);

/// Shows the mini-game named `name` (see kMiniGames) playing `variant` (nothing: the one
/// played last), as the panel would open it. False when no such game is built in the loaded scene.
bool OpenMiniGame(Engine& engine, std::string_view name, std::optional<int32_t> variant);

}  // namespace rv::scene::minigames
