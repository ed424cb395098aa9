/*
 * Forwards sign-in, scores, achievements and screens to the platform's game-services client. Login
 * configures and activates the client and then starts authentication; the result comes back
 * through m_authenticated to OnAuthenticated, which loads the achievements to log their number.
 * Scores report back the same way through m_scorePosted. Those two callbacks are the only members
 * the class holds.
 */
#include "services/ZPlatformCenterMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/GameServicesClient.h"

namespace {
rv::platform::GameServicesClient& Client() { return rv::platform::GameServicesClient::Get(); }
}  // namespace

void ZPlatformCenterMgr::Login() {
  rv::platform::GameServicesClient& client = Client();
  // The boards are added to the configuration before Initialize receives it. Without a game
  // manager the default configuration is used as it stands.
  rv::platform::GameServicesConfig config = rv::platform::GameServicesConfig::Default();
  // The leaderboard screen shows each board under its mode's name, not its id.
  if (ZGameMgr* mgr = ZGameMgr::instance)
    for (const LeaderboardData& board : mgr->m_listLeaderboard)
      config.leaderboards.emplace_back(board.leaderboardAndroid, board.name);
  client.Initialize(config);
  client.SetDebugLogEnabled(true);
  client.Activate();
  client.Authenticate(m_authenticated);
}

// A failed sign-in ends here, with no retry; only a successful one goes on to load the
// achievements.
void ZPlatformCenterMgr::OnAuthenticated(bool success) {
  if (!success) {
    rv::log::Warn("Failed to authenticate");
    return;
  }
  rv::log::Info("Authenticated, checking achievements");
  // The callback captures nothing, so it stays valid whenever the client calls it, even after this
  // manager is gone.
  Client().LoadAchievements([](const std::vector<rv::platform::AchievementState>& achievements) {
    if (achievements.empty())
      rv::log::Info("Error: no achievements found");
    else
      rv::log::Info("Got {} achievements", achievements.size());
  });
}

bool ZPlatformCenterMgr::CheckIfLoggedIn() { return Client().IsAuthenticated(); }

void ZPlatformCenterMgr::ShowLeaderboardUI(std::string_view id) { Client().ShowLeaderboardUI(id); }

void ZPlatformCenterMgr::PostScore(int32_t score, std::string_view leaderboardName) {
  Client().ReportScore(score, leaderboardName, m_scorePosted);
  // Records that the score was submitted, not that it was accepted; OnScorePosted logs the
  // outcome.
  rv::log::Debug("Score : {}, Name : {}", score, leaderboardName);
}

void ZPlatformCenterMgr::OnScorePosted(bool success) {
  if (success)
    rv::log::Debug("score submission successful");
  else
    rv::log::Warn("score submission failed");
}

void ZPlatformCenterMgr::OpenAchievements() { Client().ShowAchievementsUI(); }

void ZPlatformCenterMgr::PostUnlockAchievement(std::string_view id) {
  // 100.0 reports the achievement as fully complete in one step. The empty callback discards the
  // result.
  Client().ReportProgress(id, 100.0, [](bool) {});
}

void ZPlatformCenterMgr::PostIncrementAchievement(std::string_view /*id*/, int32_t /*value*/) {}
