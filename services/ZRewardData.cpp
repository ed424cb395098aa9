/*
 * Maps each reward type to a fixed name, which ZRewardsMgr also appends to "reward" when it
 * reports earned coins.
 */
#include "services/ZRewardData.h"

const char* RewardTypeName(REWARD_TYPES t) {
  switch (t) {
    case REWARD_TYPES::SHOP: return "SHOP";
    case REWARD_TYPES::SHARE: return "SHARE";
    case REWARD_TYPES::RATEUS: return "RATEUS";
    case REWARD_TYPES::MOREGAMES: return "MOREGAMES";
    case REWARD_TYPES::WATCHVIDEO: return "WATCHVIDEO";
    case REWARD_TYPES::LIKEUS: return "LIKEUS";
    case REWARD_TYPES::FOLLOWUS: return "FOLLOWUS";
    case REWARD_TYPES::FOLLOW_TWITCH: return "FOLLOW_TWITCH";
    case REWARD_TYPES::FOLLOW_INSTAGRAM: return "FOLLOW_INSTAGRAM";
    case REWARD_TYPES::SUBSCRIBE: return "SUBSCRIBE";
    case REWARD_TYPES::LEADERBOARD: return "LEADERBOARD";
    case REWARD_TYPES::CHANGEMODE: return "CHANGEMODE";
    case REWARD_TYPES::DAILYREWARD: return "DAILYREWARD";
    case REWARD_TYPES::FREECOINS: return "FREECOINS";
    case REWARD_TYPES::CROSS_PROMO: return "CROSS_PROMO";
  }
  // Reached only by a value with no enumerator, such as 14 cast from data. Leaving out a default
  // case lets compilers warn about an unhandled new enumerator.
  return "UNKNOWN";
}
