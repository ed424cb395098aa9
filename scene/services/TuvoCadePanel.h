#pragma once

class ZTuvoCade;

namespace rv {
class Engine;
}

namespace rv::scene {

inline constexpr int kTuvoCadeCanvasOrder = 30;  ///< over the shell's screens, under the pause screen
inline constexpr const char* kTuvoCadeButtonPrefab = "Prefabs/TuvoCadeButton";

/// The sibling-games panel on its own canvas: input blocker, scrolling backdrop, the sliding
/// root with the top bar (counter, "btn_tuvocade_close"), the featured game and the grid,
/// and the grid button's template (registered as kTuvoCadeButtonPrefab). Closed at first.
ZTuvoCade* BuildTuvoCadePanel(Engine& engine);

}  // namespace rv::scene
