#pragma once

class SettingsMenu;

namespace rv {
class Engine;
}

namespace rv::scene {

/// The settings panel on its own canvas, over the title's panels and the pause screen,
/// hidden until opened. Its reset erases what --reset-progress erases, through the stores this
/// run already holds, and loads the game scene again for a fresh title. Returns the menu
/// (an engine-owned component).
SettingsMenu* BuildSettingsPanel(Engine& engine);

}  // namespace rv::scene
