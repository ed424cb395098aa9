#pragma once

namespace rv {
class Engine;
}
class FDGamesceneLevel;

namespace rv::scene {

/// Builds flap-and-land (inactive; the game scene activates it when it is current) in the
/// arcade band: its own flying character with landing feet (FCCharacterChecker) and a fatal
/// crown (FCCharacterDieChecker), the pads and the pole pool of its course, the dusk sky and
/// the water (tagged "Enemy") that follow the camera, and the how-to-play hint. Owned by the
/// engine; returns the mode.
FDGamesceneLevel* BuildFlapAndLand(Engine& engine);

}  // namespace rv::scene
