#pragma once
#include <cstdint>

namespace rv {
class Camera;
class ColorTarget;
class Engine;
class GameObject;
}  // namespace rv
class CourtManager;

namespace rv::scene {

/// The arena (scene/looks/) scaled into the play view, with CourtManager on "CourtManager":
/// one CourtData per mode position (`modeCount` entries, arena styles in turn), the crowd,
/// the floor look. `modeText` is the mode-name text (may be null); `camera` gets the
/// background colours (may be null: Camera::main() when the court is set up). The whole arena
/// re-dresses with the court. Owned by the engine.
CourtManager* BuildCourtAndCrowd(Engine& engine, int32_t modeCount = 8, ColorTarget* modeText = nullptr);

}  // namespace rv::scene
