#pragma once

namespace rv {
class Engine;
}
class ArrowGameScene;

namespace rv::scene::minigames {

/// Builds the arrow game's screen (inactive, its canvas object named "ArrowGameScene": score,
/// best, wave, banner and the frame) and its play (inactive, "ArrowWorld", far from the court,
/// in play units: sky, hills, the bow with its string and aim dots, the finish line, a pool of
/// birds with their chant bubbles and a pool of arrows, bursts and score pop-ups, its own
/// camera), and its sounds.
ArrowGameScene* BuildArrowGame(Engine& engine);

/// Adds the arrow game's synthesized sounds to the engine's clips ("arrow_thunk",
/// "arrow_headshot", "bow_draw", "arrow_wave").
void SynthesizeArrowSounds(Engine& engine);

}  // namespace rv::scene::minigames
