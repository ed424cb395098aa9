#pragma once
#include <cstdint>

/// Dresses the court for a mode position and paces the crowd. The game scene calls it at
/// start, at every run set-up, on a mode change and on every score.
class CourtDirector {
 public:
  virtual ~CourtDirector() = default;
  /// Floor, background, mode-name colour and crowd frames of mode position `p_courtIdx`.
  virtual void SetupCourt(int32_t p_courtIdx) = 0;
  /// Seconds each crowd frame is shown (0.1 cheers, 1 at rest); restarts the crowd loop.
  virtual void AnimateCrowd(float p_animSpeed) = 0;
};
