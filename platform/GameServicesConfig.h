#pragma once
#include <string>

namespace rv::platform {

/// How the game-services client is set up at initialisation.
struct GameServicesConfig {
  /// The game's identifier with the game-services client (a setting of the client).
  std::string applicationId = "rimvale.desktop";
  /// The client's own pop-ups (sign-in and unlock notices) are shown.
  bool showPopups = true;

  /// The configuration a game gets when it asks for nothing special.
  static GameServicesConfig Default() { return {}; }
};

}  // namespace rv::platform
