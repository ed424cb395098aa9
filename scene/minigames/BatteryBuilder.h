#pragma once

namespace rv {
class Engine;
}
class RVGameScene;

namespace rv::scene::minigames {

/// Builds the battery game's screen (inactive, its canvas object named "RVGameScene"): the
/// backdrop that signals the result, the full-screen "btn_game", the battery with its gauge,
/// the labels, the skip and pause buttons, the frame, its sounds and the cake template.
RVGameScene* BuildBatteryGame(Engine& engine);

/// Adds the battery game's synthesized sounds to the engine's clips ("battery_charge"
/// loops seamlessly, "battery_win", "battery_fail", "battery_change").
void SynthesizeBatterySounds(Engine& engine);

}  // namespace rv::scene::minigames
