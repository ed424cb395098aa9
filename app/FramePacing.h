#pragma once

namespace rv::app {

/// Display rate assumed when the display does not report one (Hz).
inline constexpr int kAssumedDisplayHz = 60;

/// How long the window loop sleeps before a frame (seconds), given the time since the last
/// frame began. Without vsync, frames are paced to `targetFrameRate` (not at all when it is
/// 0 or less). A vsync claim is never trusted alone: frames that come in less than 3/4 of a
/// display period (`displayHz`, kAssumedDisplayHz when 0 or less) are slept up to a full one.
double PacingDelaySeconds(double spentSeconds, bool vsync, int targetFrameRate, int displayHz);

}  // namespace rv::app
