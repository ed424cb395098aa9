#pragma once
#include <cstdint>

/// The game scene's state (GameScene::m_eState). RESULTS means the run is over.
enum class GAME_STATE : int32_t {
  TITLE_SCREEN = 0,  ///< title shown; nothing is being played
  START = 1,         ///< transitional: start-up, the open mode list, after a continue
  IDLE = 2,          ///< a run is set up and waits for the first press
  SHOP = 3,          ///< the shop (or the random unlock screen) is open
  UNLOCK = 4,        ///< the gift unlock is running
  AIMING = 5,        ///< never entered
  SHOOT = 6,         ///< the player has pressed; the run is being played
  RESULTS = 7,       ///< the run is over; the next transition is pending
};

/// The state's name as written in reports ("TITLE_SCREEN", ...).
const char* GameStateName(GAME_STATE s);
