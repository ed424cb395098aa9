#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/interfaces/AchievementState.h"
#include "platform/interfaces/GameServicesConfig.h"

namespace rv::platform {

/// The game-services client: the local player's sign-in, leaderboards and achievements,
/// and the client's own leaderboard and achievement screens. Completion callbacks run on the
/// main thread from a later frame, never inside the call. Main thread only.
class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;

  /// Sets the client up; needed before anything else works.
  virtual void Initialize(const GameServicesConfig& config) = 0;
  /// The client's own debug lines in the debug log.
  virtual void SetDebugLogEnabled(bool on) = 0;
  /// Makes this client the game's active game-services platform.
  virtual void Activate() = 0;
  /// Signs the local player in; `done` gets whether that succeeded.
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() = 0;

  /// Submits `score` to leaderboard `leaderboardId`; the board keeps the player's best.
  /// `done` gets whether the submission was accepted.
  virtual void ReportScore(int64_t score, std::string_view leaderboardId,
                           std::function<void(bool success)> done) = 0;
  /// The player's achievements (those configured and those with progress).
  virtual void LoadAchievements(
      std::function<void(const std::vector<AchievementState>& achievements)> done) = 0;
  /// Progress in percent; 100 unlocks. Progress never goes down.
  virtual void ReportProgress(std::string_view achievementId, double percent,
                              std::function<void(bool success)> done) = 0;
  /// Adds `steps` (> 0) to an incremental achievement.
  virtual void IncrementAchievement(std::string_view achievementId, int32_t steps,
                                    std::function<void(bool success)> done) = 0;

  /// Opens the client's screen of one leaderboard over the game.
  virtual void ShowLeaderboardUI(std::string_view leaderboardId) = 0;
  /// Opens the client's achievements screen over the game.
  virtual void ShowAchievementsUI() = 0;

  /// The client the game uses (the desktop one unless a test installs another). Not owned
  /// by the caller.
  static GameServicesClient& Get();
  /// Installs `c` (not owned) as the client; nullptr restores the desktop one.
  static void Install(GameServicesClient* c);
};

}  // namespace rv::platform
