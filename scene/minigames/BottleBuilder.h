#pragma once

namespace rv {
class Engine;
}
class BottleFlipGame;

namespace rv::scene::minigames {

/// World units per play unit of the bottle course (a play unit is one metre of Box2D).
inline constexpr float kBottlePlayScale = 100.f;

/// Builds the bottle flip's screen (inactive, its canvas object named "BottleFlipGame"): the
/// full-screen "btn_game", the score, best, course and wind labels, the course chooser
/// ("btn_bottle_variant_<index>" with each course's best), "btn_bottle_course" in the top bar,
/// the frame; and its course (inactive until the screen opens): the scaled course root far
/// from the court with its own camera, the bottle with its water and sensor, the numbered
/// platforms with coins, the lava and its glow, the floor, the three-shelf spinner, the wind's
/// leaves, the power arc and the sky; and its sounds.
BottleFlipGame* BuildBottleGame(Engine& engine);

/// Adds the bottle flip's synthesized sounds to the engine's clips ("bottle_throw",
/// "bottle_splash", "bottle_thud", "bottle_burn").
void SynthesizeBottleSounds(Engine& engine);

}  // namespace rv::scene::minigames
