#pragma once
#include <cstdint>

namespace rv {
class Random;
}

/// What one wave of the arrow game sends: how many birds, how fast, how tough and how close
/// together. Waves get faster and tougher; from wave 4 some birds take three arrows.
struct ArrowWave {
  int32_t number = 1;         ///< 1 for the first wave
  int32_t birds = 6;
  float speed = 1.3f;         ///< play units/s across, before each bird's own spread
  float spawnGap = 2.f;       ///< seconds between birds, before its spread
  int32_t twoHitPercent = 0;  ///< share of birds with 2 hit points
  int32_t threeHitPercent = 0;

  static constexpr float kSpeedSpread = 0.15f;  ///< each bird's speed within ±15 %
  static constexpr float kGapSpread = 0.25f;

  /// Wave `number` (1, 2, ...).
  static ArrowWave For(int32_t number);
  /// A bird's hit points (1-3) drawn from the wave's shares.
  int32_t DrawHitPoints(rv::Random& random) const;
  /// A bird's speed and the gap before the next one, with their spreads.
  float DrawSpeed(rv::Random& random) const;
  float DrawGap(rv::Random& random) const;
};
