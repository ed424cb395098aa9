#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// The kinds of reward offer. The values are part of the game's data.
enum class REWARD_TYPES : int32_t {
  SHOP = 0,
  SHARE = 1,
  RATEUS = 2,
  MOREGAMES = 3,
  WATCHVIDEO = 4,
  LIKEUS = 5,
  FOLLOWUS = 6,
  FOLLOW_TWITCH = 7,
  FOLLOW_INSTAGRAM = 8,
  SUBSCRIBE = 9,
  LEADERBOARD = 10,
  CHANGEMODE = 11,
  DAILYREWARD = 12,
  FREECOINS = 13,
  CROSS_PROMO = 15,
};

/// The type's name as written in item ids ("WATCHVIDEO").
const char* RewardTypeName(REWARD_TYPES t);

/// One reward offer as authored in the scene data. A record the scene leaves unfilled is
/// never due: its times default to kNever.
struct ZRewardData {
  static constexpr int32_t kNever = 1'000'000'000;  ///< seconds (about 31 years)

  REWARD_TYPES types = REWARD_TYPES::SHOP;  ///< only chooses the coin amount
  std::string displayName;
  std::optional<rv::Sprite> icon;           ///< nothing: the icon image shows no sprite
  rv::Color baseColor = rv::Color::White();
  rv::Color highlightColor = rv::Color::White();
  int32_t rewardValue = 0;                  ///< coins; 0 or less shows no amount
  int32_t timeInitial = kNever;             ///< seconds on the timer at launch
  int32_t timeReccuring = kNever;           ///< seconds put back after the offer was shown
};
