#pragma once
#include <functional>
#include <vector>

#include "scene/basketball/BallPrefabs.h"

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class BoardManager;
class FDGamesceneInstance;
class FDZaviraBasket;
class FDShootOut;
class FDShooterMode;
class FD3ptShootOut;
class FDHalfCourt;
class FDFullCourt;
class FDStepBack;
class FDAccuracyCourt;
class GameScene;

namespace rv::scene {

/// The basketball play as built: the physical court and the eight modes. Every pointer is
/// to an engine-owned object or component.
struct BasketballPlayParts {
  /// In mode-position order: 0 FDZaviraBasket, 1 FDShootOut, 2 FDShooterMode, 3 FD3ptShootOut,
  /// 4 FDHalfCourt, 5 FDFullCourt, 6 FDStepBack, 7 FDAccuracyCourt.
  std::vector<FDGamesceneInstance*> modes;
  /// For GameScene::m_onModeChanged: the level mode rebuilds its layout.
  std::function<void()> onModeChanged;
  BoardManager* hoop = nullptr;       ///< the shared hoop
  BoardManager* driftBasket = nullptr;///< the accuracy court's own basket
  GameObject* floor = nullptr;
  PoolAnchors anchors;                ///< name the game scene's three pools
  FDZaviraBasket* levelMode = nullptr;
  FDShootOut* shootOut = nullptr;
  FDShooterMode* shooterMode = nullptr;
  FD3ptShootOut* threePoint = nullptr;
  FDHalfCourt* halfCourt = nullptr;
  FDFullCourt* fullCourt = nullptr;
  FDStepBack* stepBack = nullptr;
  FDAccuracyCourt* accuracy = nullptr;
};

/// Builds what the basketball modes play on: world gravity, the floor, the shared hoop, the
/// ball templates and pool anchors, and the modes themselves (inactive; the game scene
/// activates the current one) with their spots, aiming arrows, racks, cameras and the
/// accuracy court's drifting basket. Call before the game scene is built: its ShellDef takes
/// `modes` and `onModeChanged`.
BasketballPlayParts BuildBasketballPlay(Engine& engine);

/// After the game scene exists (before the first frame): gives it the pools' templates and
/// puts the modes' interface pieces on `canvas` (the timer bar, "TIMES UP!", the scoreboards
/// with their "btn_restart", the accuracy court's hint); the modes' score banner is the game
/// scene's tag text under the score.
void AttachBasketballPlay(Engine& engine, const BasketballPlayParts& parts, GameScene* game, GameObject* canvas);

}  // namespace rv::scene
