/*
 * Works out the make-up of one wave from a level and a variant, and holds the start screen's text
 * for each variant. The ramps come first, each stopping at its floor or ceiling, and the variant
 * then adjusts their result. No state is kept, so equal arguments give equal waves.
 */
#include "minigames/crowd/CrowdWaves.h"

#include <algorithm>

namespace crowdwaves {
namespace {

// Indexed by the variant's number, so the rows must stay in the order of CROWD_VARIANT.
constexpr VariantInfo kInfo[kVariants] = {
    {"CLASSIC", "Waves from both sides. One escape ends the run.", 1},
    {"PASSES", "A runner joins at every turn the bird makes.", 1},
    {"STAMPEDE", "Big fast waves on skateboards.", 2},
    {"GAUNTLET", "Starts at wave 4: umbrellas everywhere.", 4},
    {"PRACTICE", "Endless: runners turn at the edge.", 1},
};

float Rise(int32_t level, float first, float perLevel, float ceiling) {
  return std::min(ceiling, first + perLevel * static_cast<float>(level - 1));
}
// Zero below `from`, where the first step already counts: driftChance is 15 at level 3, 60 at
// level 6 and held at 70 from level 7.
int32_t Chance(int32_t level, int32_t from, int32_t perLevel, int32_t ceiling) {
  return level < from ? 0 : std::min(ceiling, perLevel * (level - from + 1));
}

}  // namespace

const VariantInfo& Info(int32_t variant) {
  return kInfo[variant >= 0 && variant < kVariants ? variant : 0];
}

Wave For(int32_t level, int32_t variant) {
  const int32_t l = std::max(level, 1);
  Wave w;
  w.runners = std::min(3 + l, 14);
  // The mirror of Rise: gapMin is 1.7 at level 1, 0.6 at level 12 and stays at 0.55 from level 13.
  const auto fall = [l](float first, float perLevel, float floor) {
    return std::max(floor, first - perLevel * static_cast<float>(l - 1));
  };
  w.gapMin = fall(1.7f, 0.1f, 0.55f);
  w.gapMax = fall(2.6f, 0.12f, 0.9f);
  w.speedMin = Rise(l, 0.8f, 0.07f, 1.8f);
  w.speedMax = Rise(l, 1.1f, 0.11f, 2.6f);
  w.driftMax = Rise(l, 0.f, 0.12f, 1.f);
  w.driftChance = Chance(l, 3, 15, 70);
  w.scaleMin = fall(0.85f, 0.02f, 0.7f);
  w.scaleMax = Rise(l, 1.f, 0.04f, 1.35f);
  w.skateboardChance = Chance(l, 2, 8, 35);
  w.umbrellaChance = Chance(l, 3, 7, 30);
  w.placardChance = Chance(l, 1, 10, 40);
  w.birdChance = Chance(l, 4, 6, 25);
  w.birdMaxSpeed = Rise(l, 1.3f, 0.1f, 2.6f);
  w.teams = l < 3 ? 1 : l < 7 ? 2 : 3;
  // Runs after the caps, so STAMPEDE can reach 16 runners and a gapMin of 0.44. An unknown number
  // matches no case and keeps the plain wave.
  switch (static_cast<CROWD_VARIANT>(variant)) {
    case CROWD_VARIANT::PASSES:
      // One more runner each time the bird turns: the waves themselves are thinner.
      w.runners = std::max(2, w.runners - 2);
      break;
    case CROWD_VARIANT::STAMPEDE:
      w.runners += 2;
      w.gapMin *= 0.8f;
      w.gapMax *= 0.8f;
      w.skateboardChance = std::max(w.skateboardChance, 45);
      break;
    case CROWD_VARIANT::GAUNTLET:
      w.umbrellaChance = std::max(w.umbrellaChance, 40);
      break;
    case CROWD_VARIANT::CLASSIC:
    case CROWD_VARIANT::PRACTICE:
      break;
  }
  return w;
}

}  // namespace crowdwaves
