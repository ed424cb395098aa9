#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "foundation/ZSingleton.h"

/// Connects the game to the game-services client: signs the player in at start, submits
/// best scores to the modes' leaderboards, unlocks achievements and opens the client's
/// screens. Fire-and-forget: outcomes only reach the debug log, and the game never waits
/// for them.
class ZPlatformCenterMgr : public ZSingleton<ZPlatformCenterMgr> {
 public:
  /// Sets the client up with its default configuration, turns its own debug log on, makes
  /// it the active platform and starts signing the local player in.
  void Login();
  /// Whether the local player is signed in.
  bool CheckIfLoggedIn();
  /// Opens the client's screen of leaderboard `id`.
  void ShowLeaderboardUI(std::string_view id);
  /// Submits `score` to leaderboard `leaderboardName`, signed in or not.
  void PostScore(int32_t score, std::string_view leaderboardName);
  /// Opens the client's achievements screen.
  void OpenAchievements();
  /// Reports achievement `id` complete; the outcome is ignored.
  void PostUnlockAchievement(std::string_view id);
  /// Does nothing: no achievement of the game is incremental.
  void PostIncrementAchievement(std::string_view id, int32_t value);

 private:
  // The two result callbacks handed to the client; they only log.
  std::function<void(bool)> m_authenticated = [](bool success) { OnAuthenticated(success); };
  std::function<void(bool)> m_scorePosted = [](bool success) { OnScorePosted(success); };

  static void OnAuthenticated(bool success);
  static void OnScorePosted(bool success);
};
