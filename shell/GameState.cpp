/*
 * Turns a game state into fixed text for reports; a value outside the enum, such as a cast
 * integer, gives "UNKNOWN".
 */
#include "shell/GameState.h"

const char* GameStateName(GAME_STATE s) {
  switch (s) {
    case GAME_STATE::TITLE_SCREEN: return "TITLE_SCREEN";
    case GAME_STATE::START: return "START";
    case GAME_STATE::IDLE: return "IDLE";
    case GAME_STATE::SHOP: return "SHOP";
    case GAME_STATE::UNLOCK: return "UNLOCK";
    case GAME_STATE::AIMING: return "AIMING";
    case GAME_STATE::SHOOT: return "SHOOT";
    case GAME_STATE::RESULTS: return "RESULTS";
  }
  return "UNKNOWN";
}
