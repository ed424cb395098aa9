#pragma once
#include <cstdint>

/// Where the bottle course puts its platforms: a pure layout, in play units (the course's
/// own frame: y up, the first platform's top at 0), decided by the variant, the platform's
/// number and the run's seed. The first kWarmUpPlatforms platforms of a variant are the same
/// in every run (their windows decide `rimvale --check-flips`); the rest vary with the seed and get
/// harder: wider gaps, bigger steps, narrower tops, then moving and stepped platforms.
struct PlatformSpec {
  int32_t number = 0;
  float x = 0.f;          ///< play units: the top's middle
  float topY = 0.f;       ///< play units
  float width = 2.6f;     ///< play units
  bool moving = false;    ///< glides left and right (moveRange each way, moveSeconds per leg)
  float moveRange = 0.f;  ///< play units
  float moveSeconds = 0.f;
  bool stepped = false;   ///< turns in half turns with rests (PlatformSpinning)
  bool coin = false;      ///< a coin floats over its top
  bool drone = false;     ///< the drone, hovering about here, is this platform
  float wind = 0.f;       ///< the push on a throw towards it: play units/s², + to the right
};

class BottleCourse {
 public:
  static constexpr int32_t kWarmUpPlatforms = 4;  ///< 0 (the start) .. 3 never vary
  static constexpr float kThickness = 0.5f;       ///< play units: a platform's slab
  static constexpr float kStartWidth = 2.8f;      ///< play units
  static constexpr int32_t kDroneEvery = 7;       ///< on the drone's courses, every 7th platform

  /// Platform `number` of `variant`, laid out after `previous` (ignored for number 0).
  static PlatformSpec Next(int32_t variant, int32_t number, uint64_t runSeed, const PlatformSpec& previous);
  /// The start platform: number 0, its top at (0, 0).
  static PlatformSpec Start();
};
