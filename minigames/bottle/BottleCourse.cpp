#include "minigames/bottle/BottleCourse.h"

#include <algorithm>
#include <cmath>

#include "minigames/bottle/WaterBottle.h"

namespace {
// A small hash: the same (seed, number, salt) always draws the same value in [0, 1).
float Draw(uint64_t seed, int32_t number, uint32_t salt) {
  uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(number) << 20) ^ (static_cast<uint64_t>(salt) * 0xBF58476D1CE4E5B9ull);
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// 0 at the warm-up's end, 1 at platform 40 and beyond.
float Hardness(int32_t number) {
  return std::clamp(static_cast<float>(number - BottleCourse::kWarmUpPlatforms) / 36.f, 0.f, 1.f);
}
}  // namespace

PlatformSpec BottleCourse::Start() {
  PlatformSpec s;
  s.width = kStartWidth;
  return s;
}

PlatformSpec BottleCourse::Next(int32_t variant, int32_t number, uint64_t runSeed, const PlatformSpec& previous) {
  if (number <= 0) return Start();
  // The warm-up is the same in every run; later platforms follow the run's seed.
  const uint64_t seed = number < kWarmUpPlatforms ? 0x5EEDull + static_cast<uint64_t>(variant) : runSeed;
  const float h = Hardness(number);
  PlatformSpec s;
  s.number = number;
  const float gap = Lerp(3.6f, 5.2f, h) + Draw(seed, number, 1) * Lerp(1.2f, 2.4f, h);
  float step = (Draw(seed, number, 2) * 2.f - 1.f) * Lerp(0.7f, 1.8f, h);
  // The lava course climbs: every platform is higher than the last.
  if (variant == WaterBottle::kModeLava) step = Lerp(0.6f, 1.4f, h) + Draw(seed, number, 2) * Lerp(0.5f, 1.2f, h);
  s.x = previous.x + gap;
  s.topY = previous.topY + step;
  s.width = Lerp(2.4f, 1.5f, h) + Draw(seed, number, 3) * 0.4f;
  s.coin = number % 2 == 0;
  if (number >= kWarmUpPlatforms) {
    const int32_t kind = static_cast<int32_t>(Draw(seed, number, 4) * 100.f);
    if (number >= 6 && kind < static_cast<int32_t>(Lerp(25.f, 45.f, h))) {
      s.moving = true;
      s.moveRange = Lerp(0.6f, 1.4f, h);
      s.moveSeconds = Lerp(2.2f, 1.3f, h);
    } else if (number >= 9 && kind >= 80) {
      s.stepped = true;
      s.width = std::max(s.width, 2.f);
    }
    const bool forgiving = variant == WaterBottle::kModeLoose || variant == WaterBottle::kModeSpin100;
    // The drone where a moving landing plays well: the loose and forgiving spin courses.
    if (forgiving && number % kDroneEvery == 0) {
      s.drone = true;
      s.moving = s.stepped = false;
      s.width = 2.2f;
    }
    // Wind where a push plays well: the same courses.
    if (forgiving && Draw(seed, number, 5) < 0.5f)
      s.wind = (Draw(seed, number, 6) * 2.f - 1.f) * Lerp(1.f, 3.f, h);
  }
  return s;
}
