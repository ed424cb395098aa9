#pragma once
#include "engine/core/Math.h"

namespace rv {
class Engine;
}
class CrowdGameScene;

namespace rv::scene::minigames {

/// Where the crowd game's bodies live (world units): far from the court and the arcade worlds,
/// so they never touch another game's bodies.
inline constexpr Vec3 kCrowdOrigin{-60000.f, 30000.f, 0.f};
/// World units per play unit (1 m of the simulation per play unit).
inline constexpr float kCrowdPlayScale = 100.f;

/// Builds the crowd game's screen (inactive, its canvas object named "CrowdGameScene"): the
/// stage that draws it, the full-screen "btn_crowd_swoop", the "btn_crowd_drop" button, score,
/// best and wave, the start screen with one button per variant, the frame; and its bodies
/// (inactive): the crowd bird, CrowdGameScene::kRunners runners with their props and chants,
/// the droppings' template.
CrowdGameScene* BuildCrowdGame(Engine& engine);

}  // namespace rv::scene::minigames
