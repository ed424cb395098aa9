#pragma once
#include <cstdint>
#include <string_view>

/// The crowd game's variants as its start screen offers them. The number is the runners' and
/// the bird's m_currentMode: variants up to 3 lose the run when a runner escapes, later ones
/// turn their runners at the edge.
enum class CROWD_VARIANT : int32_t { CLASSIC = 0, PASSES = 1, STAMPEDE = 2, GAUNTLET = 3, PRACTICE = 4 };

namespace crowdwaves {

constexpr int32_t kVariants = 5;

/// What the start screen says about a variant.
struct VariantInfo {
  std::string_view name;
  std::string_view blurb;
  int32_t firstLevel;  ///< the wave a run starts at
};
/// The variant's entry; CLASSIC's for a number outside 0 .. kVariants - 1.
const VariantInfo& Info(int32_t variant);

/// One wave of runners at a level (1 the first): how many, how fast they follow each other,
/// and the ranges each runner's draws come from. Speeds in play units per second, times in
/// seconds, chances in percent.
struct Wave {
  int32_t runners = 3;
  float gapMin = 1.6f, gapMax = 2.4f;         ///< seconds between two entries
  float speedMin = 0.8f, speedMax = 1.1f;     ///< the runners' speed factor (× 2 units/s)
  float driftMax = 0.f;                        ///< vertical speed, either way
  int32_t driftChance = 0;
  float scaleMin = 0.85f, scaleMax = 1.f;
  int32_t skateboardChance = 0;                ///< a skateboard: half as fast again
  int32_t umbrellaChance = 0;                  ///< an umbrella: catches the first dropping
  int32_t placardChance = 0;
  int32_t birdChance = 0;
  float skateboardSpeed = 1.5f;
  float birdMaxSpeed = 1.3f;                   ///< the crowd bird's speed factor bound
  int32_t teams = 1;                           ///< teams in the wave (their cheers and colours)
};

/// The wave of `level` in `variant`: everything rises with the level, to a ceiling.
Wave For(int32_t level, int32_t variant);

}  // namespace crowdwaves
