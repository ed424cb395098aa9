#pragma once
#include "engine/core/Math.h"

namespace rv {
class Engine;
}
class FDRocketLander;

namespace rv::scene {

/// Where the lander's world stands: far from the court, so neither sees the other.
inline constexpr Vec3 kLanderOrigin{6000.f, 0.f, 0.f};

/// Builds the lander mode (inactive; the game scene activates it when it is current): its
/// night sky and ground (tagged "Die"), the two landing pads, the rocket with its flame,
/// LRCharacter and crash sparks, the fuel gauge, the how-to-play hint, the sounds ("thrust",
/// "board_thud", "pipe_hit") and the camera. Every object belongs to the engine; returns the mode component.
FDRocketLander* BuildRocketLander(Engine& engine);

}  // namespace rv::scene
