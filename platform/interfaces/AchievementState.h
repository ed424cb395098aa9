#pragma once
#include <cstdint>
#include <string>

namespace rv::platform {

/// The local player's standing on one achievement, as the game-services client reports it.
struct AchievementState {
  std::string id;
  std::string title;          ///< display name; the id when none is configured
  double percent = 0;         ///< 0..100
  int32_t steps = 0;          ///< incremental achievements: steps reached
  int32_t totalSteps = 1;     ///< steps that unlock it
  bool unlocked = false;
  int64_t unlockedUnixMs = 0; ///< wall clock of the unlock; 0 while locked
};

}  // namespace rv::platform
