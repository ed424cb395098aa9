#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace rv {

/// The game's one seeded generator (xoshiro128**). The same seed gives the same draws on
/// every run and machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  /// Uniform integer in [a, b): from a up to b - 1. Returns a when b <= a.
  int Range(int a, int b);
  /// Uniform real in [a, b], both bounds included.
  float Range(float a, float b);
  /// Uniform real in [0, 1], both bounds included.
  float Value();
  /// Uniform point inside the unit sphere.
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();

 private:
  uint32_t s_[4];
};

}  // namespace rv
