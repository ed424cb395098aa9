#pragma once
#include <cstdint>

/// The run state of the arcade modes that fly the character (the flappy run, flap-and-land).
enum class MODE_STATE_LEVEL : int32_t {
  IDLE = 0,    ///< set up, waiting for the first press
  INGAME = 1,  ///< flying: forward motion and camera follow run
  DIE = 2,     ///< lost (or not yet set up): presses are ignored
};
