// Between runs: messages, the leaderboard post, the results step, continue and sharing.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "foundation/ModePosition.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/AddressOpener.h"
#include "platform/interfaces/VideoAdsService.h"
#include "services/ZAdsMgr.h"
#include "services/ZAnalytics.h"
#include "services/ZFollowUsMgr.h"
#include "services/ZPlatformCenterMgr.h"
#include "services/ZRewardsMgr.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"

namespace {
constexpr int32_t kFirstRunsMode = rv::game::kLevelMode;        // the level-table mode spares new players ...
constexpr int32_t kFirstRunsLevels = 4;      // ... every ad and offer below this level
constexpr float kInterstitialSetupDelay = 1.f;
constexpr float kRewardSetupDelay = 1.5f;
constexpr float kVideoRetryDelay = 1.f;
constexpr float kScreenshotCheckSeconds = 0.5f;

const LeaderboardData* LeaderboardOf(int32_t mode) {
  if (!ZGameMgr::instance) return nullptr;
  const auto& list = ZGameMgr::instance->m_listLeaderboard;
  if (mode < 0 || mode >= static_cast<int32_t>(list.size())) return nullptr;
  return &list[static_cast<size_t>(mode)];
}

void OpenAddress(const std::string& address) { rv::platform::AddressOpener::Get().Open(address); }

const std::string& Link(std::string ZGameMgr::*field) {
  static const std::string kNone;
  return ZGameMgr::instance ? ZGameMgr::instance->*field : kNone;
}
}  // namespace

void GameScene::SetMissText() { message_.Miss(engine()); }

void GameScene::SetWinText() { message_.Win(engine(), GetTotalAttempts()); }

void GameScene::PostToLeaderboard(int32_t score) {
  const LeaderboardData* r = LeaderboardOf(m_currentMode);
  if (!r || IsAttractRun()) return;
  ZPlatformCenterMgr::Instance()->PostScore(score, r->leaderboardAndroid);
}

void GameScene::PostScoreToLeaderboards() {
  if (m_currentScore < GetBestScore()) return;
  const LeaderboardData* r = LeaderboardOf(m_currentMode);
  if (!r) {
    rv::log::Warn("no leaderboard record for mode {}", m_currentMode);
    return;
  }
  rv::PrefStore& prefs = engine().prefs();
  if (!r->saveName.empty()) prefs.SetInt(r->saveName, m_currentScore);
  prefs.Flush();
  m_currentLevel = m_currentScore;
  PostToLeaderboard(GetBestScore());
}

void GameScene::ShowResultsScreen() {
  rv::log::Debug("results: mode {} score {} best {}", m_currentMode, m_currentScore, GetBestScore());
  // A continue on offer ends with its time: a late press must find nothing where it was.
  offer_.Hide();
  PostScoreToLeaderboards();
  if (CheckForUnlock()) return;
  if (m_currentMode != kFirstRunsMode || m_currentLevel >= kFirstRunsLevels) {
    ZAdsMgr* ads = ZAdsMgr::Instance();
    // Between runs only: never while a ball of a run is being played.
    if (!IsAttractRun() && m_eState != GAME_STATE::SHOOT && pacer_.Due() && ads->IsInterstitialAvailable()) {
      pacer_.Shown();
      ads->ShowInsterstitial();
      StartTransition(kInterstitialSetupDelay, Transition::SetupLevel);
      return;
    }
    ZRewardsMgr* rewards = ZRewardsMgr::instance;
    if (rewards && rewards->WillShowRewardSuccess()) {
      // The offer takes the hint strip from the miss, which has been read by now.
      if (m_textMiss) SetShown(m_textMiss->gameObject(), false);
      SetShown(m_objectMiss, false);
      rewards->ShowRewardSuccess();
      PlayClip(m_audioReward);
      StartTransition(kRewardSetupDelay, Transition::SetupLevel);
      return;
    }
  }
  SetupLevel();
}

void GameScene::DeclineContinue() {
  if (!flow_.OfferWaiting()) return;
  PlayButtonSound();
  offer_.Hide();
  CancelTransition();
  ShowResultsScreen();
}

void GameScene::ShowRewardedVideo() {
  // Only a continue still on offer plays: once its time ran out the run is over for good.
  if (!flow_.OfferWaiting()) return;
  // The results step waits for the video's answer.
  CancelTransition();
  offer_.PlayVideo([](rv::platform::ShowResult r) {
    if (GameScene::instance) GameScene::instance->AdCallbackhanler(static_cast<VideoResult>(r));
  });
  PlayButtonSound();
}

void GameScene::AdCallbackhanler(VideoResult result) {
  if (result == VideoResult::Finished) {
    // The answer comes a frame after the video ends, and the back key may take the player
    // home in between: a run left for the title is not continued on it.
    if (flow_.InResults()) ContinueLevel();
    return;
  }
  // A plain delayed call: leaving for the title or the shop does not cancel it.
  engine().tweens().DelayedCall(kVideoRetryDelay, [this] {
    if (GameScene::instance == this) SetupLevel();
  });
}

void GameScene::ContinueLevel() { show_.Continue(); }

void GameScene::SharePhoto() {
  // Writing to shared storage needs no permission on the desktop.
  rv::log::Debug("SharePhoto");
  ZFollowUsMgr::Instance()->Share();
  ZAnalytics::Instance()->SendShareButton();
}

void GameScene::ShareScreenshotWithText(std::string text) {
  m_screenshotText = std::move(text);
  m_screenshotPath = (ZFollowUsMgr::DataFolder() / ScreenshotName).string();
  ZFollowUsMgr::CaptureScreen(m_screenshotPath);
  StartSequence(WaitForScreenshot(m_screenshotPath, m_screenshotText));
}

rv::Sequence GameScene::WaitForScreenshot(std::string path, std::string text) {
  for (;;) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      ZFollowUsMgr::OpenShareSheet(path, text, Link(&ZGameMgr::GAME_HASHTAG));
      co_return;
    }
    co_await rv::WaitSeconds{kScreenshotCheckSeconds};
  }
}

void GameScene::OpenLeaderboard() {
  PlayButtonSound();
  const LeaderboardData* r = LeaderboardOf(m_currentMode);
  if (r) ZPlatformCenterMgr::Instance()->ShowLeaderboardUI(r->leaderboardAndroid);
}

void GameScene::LikeUs() {
  OpenAddress(Link(&ZGameMgr::LIKEUS_URL_ANDROID));
  PlayButtonSound();
}

void GameScene::FollowUs() {
  OpenAddress(Link(&ZGameMgr::FOLLOWUS_URL_ANDROID));
  PlayButtonSound();
}

void GameScene::RateUs() {
  OpenAddress(Link(&ZGameMgr::RATEUS_URL_ANDROID));
  ZAnalytics::Instance()->SendRateUsButton();
}

void GameScene::MoreGames() {
  OpenAddress(Link(&ZGameMgr::MOREGAMES_URL_ANDROID));
  PlayButtonSound();
  ZAnalytics::Instance()->SendMoreGamesButton();
}
