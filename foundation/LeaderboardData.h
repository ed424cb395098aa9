#pragma once
#include <string>

/// One mode's leaderboard record (scene data; entry i belongs to mode position i).
struct LeaderboardData {
  std::string name;                ///< display name (the leaderboard screen's title)
  std::string saveName;            ///< preference key of the mode's best result
  std::string leaderboardIOS;      ///< not used on this platform
  std::string leaderboardAndroid;  ///< the game-services client's leaderboard id
};
