#pragma once
#include <string>
#include <utility>
#include <vector>

namespace rv::platform {

/// How the game-services client is set up at initialisation.
struct GameServicesConfig {
  /// The game's identifier with the game-services client (a setting of the client).
  std::string applicationId = "rimvale.desktop";
  /// The client's own pop-ups (sign-in and unlock notices) are shown.
  bool showPopups = true;
  /// The leaderboards the game uses, id then the title the player sees.
  std::vector<std::pair<std::string, std::string>> leaderboards;

  /// The configuration a game gets when it asks for nothing special.
  static GameServicesConfig Default() { return {}; }
};

}  // namespace rv::platform
