#pragma once
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace rv {
class Engine;
}
class FDGamesceneInstance;

namespace rv::basketball {

/// A press the pilot wants now: held for `holdFrames` frames (1: a tap), at `at` in screen
/// pixels (the play area's point when unset).
struct PilotPress {
  int holdFrames = 1;
  std::optional<Vec2> at;
};

/// Flies an arcade mode for the bot: asked once a frame while a run can be played (and no
/// press of its own is in progress), it answers with a press or nothing. It reads the mode's
/// state and presses through the same input path as a player.
class ArcadePilot {
 public:
  virtual ~ArcadePilot() = default;
  virtual std::optional<PilotPress> Next(Engine& engine, FDGamesceneInstance& mode) = 0;
};

/// The pilot for `mode`, or nullptr for a mode whose balls the bot aims (the basketball modes).
std::unique_ptr<ArcadePilot> PilotFor(const FDGamesceneInstance* mode);

}  // namespace rv::basketball
