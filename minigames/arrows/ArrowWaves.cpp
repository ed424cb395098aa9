/*
 * Turns a wave number into bird count, speed, spacing and toughness by capped linear ramps, from
 * which each bird's own values are drawn.
 */
#include "minigames/arrows/ArrowWaves.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {
constexpr int32_t kFirstBirds = 6, kBirdsPerWave = 2, kMostBirds = 24;
constexpr float kFirstSpeed = 1.3f, kSpeedPerWave = 0.22f, kTopSpeed = 4.6f;     // play units/s
constexpr float kFirstGap = 2.f, kGapPerWave = 0.14f, kShortestGap = 0.55f;      // seconds
}  // namespace

ArrowWave ArrowWave::For(int32_t number) {
  ArrowWave w;
  w.number = std::max(1, number);
  const int32_t k = w.number - 1;
  w.birds = std::min(kMostBirds, kFirstBirds + kBirdsPerWave * k);
  w.speed = std::min(kTopSpeed, kFirstSpeed + kSpeedPerWave * static_cast<float>(k));
  w.spawnGap = std::max(kShortestGap, kFirstGap - kGapPerWave * static_cast<float>(k));
  w.twoHitPercent = w.number < 2 ? 0 : std::min(45, 20 + 8 * (w.number - 2));
  // From wave 4 both shares apply: wave 5 has 44 and 15. Their caps of 45 and 35 sum to 80, so
  // one-hit birds remain in late waves.
  w.threeHitPercent = w.number < 4 ? 0 : std::min(35, 10 + 5 * (w.number - 4));
  return w;
}

int32_t ArrowWave::DrawHitPoints(rv::Random& random) const {
  const int32_t r = random.Range(0, 100);
  // The shares are stacked bands of one draw: in wave 4, 0-9 gives 3 points, 10-45 gives 2, higher
  // gives 1.
  if (r < threeHitPercent) return 3;
  if (r < threeHitPercent + twoHitPercent) return 2;
  return 1;
}

float ArrowWave::DrawSpeed(rv::Random& random) const {
  return speed * random.Range(1.f - kSpeedSpread, 1.f + kSpeedSpread);
}

float ArrowWave::DrawGap(rv::Random& random) const {
  return spawnGap * random.Range(1.f - kGapSpread, 1.f + kGapSpread);
}
