#pragma once
#include <cstdint>

namespace rv {
class ColorTarget;
class Engine;
class GameObject;
}  // namespace rv
class CourtManager;
class ParticleShootManager;

namespace rv::scene {

/// The basketball scene's dressing around the modes' physical court (which
/// BuildBasketballPlay builds: gravity, floor, hoop, ball templates, pool anchors): the arena
/// with its CourtManager (→ GameScene::m_court) and the shot effects. Engine-owned.
struct BasketballLooks {
  CourtManager* court = nullptr;
  ParticleShootManager* effects = nullptr;
};

/// `modeCount` court looks (one per mode position); `camera`: the main camera's object, which
/// carries the white flash (may be null); `modeText`: the mode-name text the court colours
/// (may be null).
BasketballLooks BuildBasketballLooks(Engine& engine, int32_t modeCount, GameObject* camera, ColorTarget* modeText);

}  // namespace rv::scene
