#pragma once
// The game scene of the shell tests with the services' scene data built on it: the reward
// offer button and popup, the cross-promotion panel and the sibling-games panel.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "foundation/ZGameMgr.h"
#include "platform/desktop/DesktopVideoAds.h"
#include "platform/interfaces/ServiceSlot.h"
#include "scene/services/ServicesScene.h"
#include "services/ZRewardsMgr.h"
#include "tests/shell/ShellTestSupport.h"

namespace servicestest {

/// A video service whose placements are ready from the first frame, installed while it lives.
struct ReadyVideo {
  rv::platform::DesktopVideoAds ads;
  rv::platform::ScopedInstall<rv::platform::VideoAdsService> installed{ads};
  ReadyVideo() { ads.SetReadySeconds(0); }
};

/// Every offer far in the future, so a test makes due exactly what it wants.
inline void AllOffersLater(ZRewardsMgr& r) {
  for (ZRewardData* d : {&r.m_rewardWatchVideo, &r.m_rewardShare, &r.m_rewardLikeUs, &r.m_rewardFollowUs,
                         &r.m_rewardSubscribe, &r.m_rewardFollowTwitch, &r.m_rewardFollowInstagram,
                         &r.m_rewardMoreGames, &r.m_rewardRateUs, &r.m_rewardLeaderboard, &r.m_rewardShop,
                         &r.m_rewardChangeMode, &r.m_rewardCrossPromo, &r.m_rewardDaily}) {
    d->timeInitial = 1000;
    d->timeReccuring = 100;
  }
}

/// One launch of the game with its services, on the first frame. `records` adjusts the
/// offer records before the rewards manager starts.
struct ServicesGame {
  shelltest::Game game;
  ZRewardsMgr* rewards = nullptr;
  rv::scene::ServicesParts parts;

  explicit ServicesGame(const std::function<void(ZRewardsMgr&)>& records = {}, const std::filesystem::path& dir = {},
                        int32_t updateNumber = 3)
      : game({{"Alpha"}, {"Beta"}}, dir) {
    game.mgr->UPDATE_NUMBER = updateNumber;
    game.mgr->GAME_HASHTAG = "#Rimvale";
    game.mgr->RATEUS_URL_ANDROID = "https://store.rimvale.example/app/rimvale";
    game.mgr->LIKEUS_URL_ANDROID = "https://friends.rimvale.example/rimvalegame";
    game.mgr->FOLLOWINSTAGRAM_URL_ANDROID = "https://photos.rimvale.example/rimvalegame";
    parts = rv::scene::BuildServices(game.engine, {game.engine.Find("GameCanvas"), game.game, nullptr});
    rewards = parts.rewards;
    AllOffersLater(*rewards);
    if (records) records(*rewards);
    game.Frame();
    game.mgr->isOnline = true;  // whatever this machine's network says
  }
  rv::PrefStore& prefs() { return game.prefs(); }
  void Run(double seconds) { game.Run(seconds); }
  void Frame() { game.Frame(); }
  bool OfferShown() const { return rewards->m_objectButtons->activeSelf(); }
};

}  // namespace servicestest
