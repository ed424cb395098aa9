#pragma once
#include <cstdint>

namespace rv {

/// The engine's clock, written only by the frame loop. Inside FixedUpdate, deltaTime is the
/// fixed step.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;  ///< seconds of scaled time per fixed step
  static constexpr int kMaxFixedStepsPerFrame = 5;
  static constexpr float kHeadlessFrame = 1.0f / 60.0f;  ///< seconds
  static constexpr float kMaxFrame = 0.1f;               ///< seconds; longer frames are clamped

  float deltaTime = 0;          ///< scaled seconds of this frame
  float unscaledDeltaTime = 0;  ///< real seconds of this frame
  double time = 0;              ///< scaled seconds since start
  double unscaledTime = 0;      ///< real seconds since start
  double fixedTime = 0;         ///< scaled seconds simulated by fixed steps
  float timeScale = 1;          ///< 0 pauses fixed steps, scaled tweens and countdowns
  int64_t frameCount = 0;       ///< frames completed
  int targetFrameRate = -1;     ///< asked for by the game; the window loop honours it
  bool inFixedStep = false;
};

}  // namespace rv
