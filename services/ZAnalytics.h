#pragma once
#include <cstdint>
#include <string_view>

#include "foundation/ZSingleton.h"

/// The game's analytics façade. No analytics service is connected: every operation accepts
/// its arguments and returns at once, recording, sending and storing nothing.
class ZAnalytics : public ZSingleton<ZAnalytics> {
 public:
  void SendLevelStart(std::string_view /*modeName*/, int32_t /*levelNumber*/, int32_t /*tries*/) {}
  void SendLevelFail(std::string_view /*modeName*/, int32_t /*levelNumber*/, int32_t /*currentScore*/) {}
  void SendLevelComplete(std::string_view /*modeName*/, int32_t /*levelNumber*/, int32_t /*tries*/) {}
  void SendEarnCoinsEvent(std::string_view /*itemId*/, int32_t /*price*/) {}
  void SendSpendShopItemEvent(std::string_view /*itemId*/, int32_t /*price*/) {}
  void SendCharComplete(std::string_view /*charType*/, int32_t /*levelNumber*/) {}
  void SendUseChar(int32_t /*characterId*/) {}
  void SendSkipComplete() {}
  void SendShareButton() {}
  void SendRateUsButton() {}
  void SendMoreGamesButton() {}
  void SendShopButton() {}
  void SendModesButton() {}
  void SendShopComplete() {}
  void SendShareComplete() {}
  void SendRateUsComplete() {}
  void SendMoreGamesComplete() {}
  void SendLikeUsComplete() {}
  void SendFollowUsComplete() {}
  void SendFollowTwitchComplete() {}
  void SendFollowInstagramComplete() {}
  void SendSubscribeComplete() {}
  void SendEarnComplete() {}
  void SendDailyRewardReceived() {}
  void SendLeaderboardsComplete() {}
  void SendLikeUsButton() {}
  void SendFollowUsButton() {}
  void SendLeaderboardsButton() {}
  void SendCurrentCoins(int32_t /*cash*/) {}
};
