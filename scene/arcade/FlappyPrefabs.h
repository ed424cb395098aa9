#pragma once
#include <cstdint>

namespace rv {
class Engine;
}

namespace rv::scene::arcade {

/// Template and pool names of the flappy run ("Prefabs/" + name).
inline constexpr const char kPoleTemplate[] = "FlappyPole";
inline constexpr const char kBlockTemplate[] = "FlappyBlock";
inline constexpr const char kCoinTemplate[] = "FlappyCoin";
/// The one-pixel mode's flat, blocky variants of the same three.
inline constexpr const char kPixelPoleTemplate[] = "PixelPole";
inline constexpr const char kPixelBlockTemplate[] = "PixelBlock";
inline constexpr const char kPixelCoinTemplate[] = "PixelCoin";
/// The one-pixel mode's four shades, darkest first.
inline constexpr uint32_t kPixelShades[4] = {0x0f380f, 0x306230, 0x8bac0f, 0x9bbc0f};
/// Flap-and-land's own pool of the same pole.
inline constexpr const char kLevelPoleTemplate[] = "LevelPole";

/// Registers the flappy run's templates: the pole (PoleObject with its pipes in three colours,
/// score markers, gap trigger, coin and activation trigger), the town block (Block with a
/// house, bushes, a trash can and a floor slab tagged "Floor" with FloorObject) and the coin,
/// each also as a flat one-pixel variant (the same parts in solid blocks of four shades).
void RegisterFlappyPrefabs(Engine& engine);

}  // namespace rv::scene::arcade
