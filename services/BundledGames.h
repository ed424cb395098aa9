#pragma once
#include <string>
#include <string_view>
#include <vector>

/// The mini-games that ship inside this game. The sibling-games panel lists each as installed
/// and opens it in the same window: its screen, registered with the game manager, is shown
/// through ZGameMgr::ShowScene. A game is listed only once its scene registers it, so a game
/// not yet built is not listed. The list belongs to the loaded scene.
class BundledGames {
 public:
  struct Game {
    std::string bundleId;    ///< its package identifier in the panel ("com.tuvo.rimvale.battery")
    std::string gameName;    ///< the panel's name and icon ("TuvoCade/Icons/" + gameName)
    std::string screenName;  ///< the object name of its registered screen
  };

  /// Adds `game` to the loaded scene's list (one per bundle identifier: a second replaces it).
  static void Register(Game game);
  /// The loaded scene's list, in registration order.
  static const std::vector<Game>& All();
  /// The bundled game with this identifier, or nullptr.
  static const Game* Find(std::string_view bundleId);
};
