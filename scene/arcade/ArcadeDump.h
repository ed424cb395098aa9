#pragma once
#include <nlohmann/json.hpp>

class FDGamesceneInstance;

namespace rv::scene {

/// The current arcade mode's own state for --dump-state; null for a mode that is no arcade
/// mode. For the flappy run: the live poles (x, height, gap, kind, colour, hit), the
/// character's position, velocity, angle and body type, the light's colour step and the run
/// state.
nlohmann::json DescribeArcadeMode(const FDGamesceneInstance* mode);

}  // namespace rv::scene
