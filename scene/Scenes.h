#pragma once

namespace rv {
class Engine;
}

namespace rv::scene {

inline constexpr int kSplashScene = 0;  ///< build index of the start-up scene
inline constexpr int kGameScene = 1;    ///< build index of the game scene

/// Registers the builders of every scene and the templates ("Prefabs/...") with `engine`.
void RegisterScenes(Engine& engine);
/// Builds the splash scene's objects.
void BuildSplashScene(Engine& engine);
/// Builds the game scene's objects.
void BuildGameScene(Engine& engine);

}  // namespace rv::scene
