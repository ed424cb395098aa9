#pragma once

class GameScene;
class ZCrossPromo;
class ZRewardsMgr;
class ZTuvoCade;

namespace rv {
class Engine;
class GameObject;
}  // namespace rv

namespace rv::scene {

/// What the services' screens are built around (engine-owned, not owned here).
struct ServicesDef {
  GameObject* canvas = nullptr;   ///< the game's canvas (the shell's)
  GameScene* game = nullptr;      ///< its title buttons receive the sibling-games button
  ZRewardsMgr* rewards = nullptr; ///< nullptr: the scene's rewards manager, found by type
};

struct ServicesParts {
  ZRewardsMgr* rewards = nullptr;
  ZCrossPromo* crossPromo = nullptr;
  ZTuvoCade* tuvoCade = nullptr;
};

/// The services' scene data, after the shell and the shop are built: the reward offer
/// records, button and popup; the cross-promotion panel and its promotions; the
/// sibling-games panel and its opener on the title ("btn_tuvocade"); the promoted games'
/// media.
ServicesParts BuildServices(Engine& engine, const ServicesDef& def);

}  // namespace rv::scene
