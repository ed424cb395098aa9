#pragma once

namespace rv {
class Engine;
}

namespace rv::scene::arcade {

/// Template and pool names of the flappy run ("Prefabs/" + name).
inline constexpr const char kPoleTemplate[] = "FlappyPole";
inline constexpr const char kBlockTemplate[] = "FlappyBlock";
inline constexpr const char kCoinTemplate[] = "FlappyCoin";
/// Flap-and-land's own pool of the same pole.
inline constexpr const char kLevelPoleTemplate[] = "LevelPole";

/// Registers the flappy run's templates: the pole (PoleObject with its pipes in three colours,
/// score markers, gap trigger, coin and activation trigger), the town block (Block with a
/// house, bushes, a trash can and a floor slab tagged "Floor" with FloorObject) and the coin.
void RegisterFlappyPrefabs(Engine& engine);

}  // namespace rv::scene::arcade
