#pragma once
#include <cstdint>

namespace rv::game {

/// A mode's position in the game scene's mode list: the one catalogue of it. The ball's
/// scoring, the court set-up, the leaderboard records and the mode list are indexed by it, so
/// the order is part of the game's rules: a new mode is appended, never inserted.
enum ModePosition : int32_t {
  kLevelMode = 0,           ///< FDZaviraBasket: the level table
  kShootOut = 1,            ///< FDShootOut: timed
  kShooterMode = 2,         ///< FDShooterMode: the shooter table, endless
  kThreePointShootOut = 3,  ///< FD3ptShootOut: timed, from the three-point spot
  kHalfCourt = 4,           ///< FDHalfCourt: endless
  kFullCourt = 5,           ///< FDFullCourt: endless
  kStepBack = 6,            ///< FDStepBack: baskets from beyond the line count 2
  kAccuracyCourt = 7,       ///< FDAccuracyCourt: the drifting basket
  kFlappyRun = 8,           ///< FDGamesceneFlappy: the character flapped through poles
  kFlapAndLand = 9,         ///< FDGamesceneLevel: flapped from pad to pad, landing upright
  kOnePixel = 10,           ///< FDOnePixelFlappy: the flappy rules with a one-pixel character
  kRocketLander = 11,       ///< FDRocketLander: a rocket steered onto landing pads
  kModeCount = 12,          ///< modes in the list
};

/// The modes' class names (their objects' names) by position.
inline constexpr const char* kModeClassNames[kModeCount] = {
    "FDZaviraBasket", "FDShootOut",  "FDShooterMode", "FD3ptShootOut",
    "FDHalfCourt",    "FDFullCourt", "FDStepBack",    "FDAccuracyCourt", "FDGamesceneFlappy", "FDGamesceneLevel", "FDOnePixelFlappy",
    "FDRocketLander"};
/// The modes' names as the title shows them, by position.
inline constexpr const char* kModeNames[kModeCount] = {"LEVELS",     "SHOOT OUT",  "SHOOTER",   "3PT SHOOT OUT",
                                                       "HALF COURT", "FULL COURT", "STEP BACK", "ACCURACY",
                                                       "FLAPPY RUN", "FLAP & LAND", "ONE PIXEL",
                                                       "LANDER"};

}  // namespace rv::game
