#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace rv::scene::minigames {

/// One bundled mini-game that is built: its command-line name, its entry in the
/// sibling-games panel and its screen.
struct MiniGameEntry {
  std::string_view name;        ///< --minigame NAME
  std::string_view bundleId;    ///< its package identifier in the panel
  std::string_view gameName;    ///< the panel's name and icon
  std::string_view screenName;  ///< the object name of its screen
  int32_t variants = 1;         ///< --variant takes 0 .. variants - 1
};

/// Every bundled mini-game that is built, in the panel's order. A game joins the list when
/// it is built (and only then is listed or accepted by --minigame).
inline constexpr std::array kMiniGames = {
    MiniGameEntry{"battery", "com.tuvo.rimvale.battery", "Battery", "RVGameScene", 1},
    MiniGameEntry{"crowd", "com.tuvo.rimvale.crowd", "Crowd", "CrowdGameScene", 5},
    MiniGameEntry{"arrows", "com.tuvo.rimvale.arrows", "Arrows", "ArrowGameScene", 1},
    // --variant 0..6 are the courses 7, 10, 11, 12, 13, 14 (lava) and 15 (spinner).
    MiniGameEntry{"bottle", "com.tuvo.rimvale.bottle", "Bottle Flip", "BottleFlipGame", 7},
};

/// The entry named `name`, or nullptr.
constexpr const MiniGameEntry* FindMiniGame(std::string_view name) {
  for (const MiniGameEntry& e : kMiniGames)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace rv::scene::minigames
