#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/LeaderboardData.h"
#include "shell/BallMaterial.h"
#include "shell/BallType.h"
#include "shell/Rarity.h"

namespace rv {
class ClipLibrary;
}

// The shell's authored lists: prices, the unlock order, the ball records, message colours,
// the mode positions and their leaderboards.
namespace rv::scene {

/// One ball the player can own, as authored: the look is looks::BallLooks()[look].
struct BallRecord {
  std::string name;
  std::string description;
  BallMaterial material = BallMaterial::BOUNCY;
  Rarity rarity = Rarity::COMMON;
  std::vector<std::string> bounceClips;  ///< names in the engine's ClipLibrary
  float minVolume = 0.4f, maxVolume = 1.f;
  int look = 0;
};

/// The ball type of record `r`, shown by `look` (not owned), with the record's bounce sounds
/// as `clips` has them.
BallType BallTypeOf(const BallRecord& r, GameObject* look, const ClipLibrary& clips);

/// Number of balls the player can own (item ids 0 .. kBallCount - 1).
inline constexpr int kBallCount = 49;

/// The 49 ball records in item-id order.
const std::vector<BallRecord>& BallRecords();
/// The price ladder: entry n is the price of the n-th purchase (one entry more than there
/// are purchases, since the next price is always shown).
const std::vector<int32_t>& PriceLadder();
/// The unlock order of the gift: entry k is the item id the k-th gift unlocks (entry 0, the
/// starting ball, is owned from the start). Lists every item id once.
const std::vector<int32_t>& UnlockOrder();
/// Message colours; entry 0 is the miss colour.
const std::vector<Color>& MessageColors();

/// The mode names at the fixed mode positions 0 .. 6 (the rules index modes by position).
const std::vector<std::string>& ModePositionNames();
/// The leaderboard record of the mode at `position` whose GameName is `gameName`: its best
/// is kept under the mode's own "Score_" key.
LeaderboardData LeaderboardFor(int position, const std::string& gameName);
/// The game-services id of the collection achievement (15 balls owned).
inline constexpr const char* kCollectionAchievementId = "ach_rimvale_collector";

}  // namespace rv::scene
