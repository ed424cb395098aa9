#pragma once
#include "tools/drive/ArcadePilot.h"

class FDGamesceneFlappy;
class PoleObject;

namespace rv::basketball {

/// Flies the flappy run: it aims at the gap of the next pole it has not passed (read from the
/// pipes' colliders, so moving and closing gaps are followed), and flaps whenever the character,
/// one frame ahead, falls below the gap's lower safe line, unless the flap's climb would carry
/// it into the upper pipe while it is still clear of the lower one.
class FlappyPilot : public ArcadePilot {
 public:
  std::optional<PilotPress> Next(Engine& engine, FDGamesceneInstance& mode) override;

  /// The lower and upper safe heights of `pole`'s gap for a character of `radius` (world y).
  static Vec2 SafeBand(const PoleObject& pole, float radius);
  /// The next pole ahead of (or at) world x `x` whose gap the character still has to clear.
  static const PoleObject* NextPole(const FDGamesceneFlappy& mode, float x, float radius);
  /// How high a flap carries the character above where it flapped (units), for flap speed
  /// `vy` (units/s) under `gravity` (units/s², > 0).
  static float FlapRise(float vy, float gravity);
};

}  // namespace rv::basketball
