#pragma once
#include <functional>
#include <string>

#include "shell/CameraStats.h"

class CourtDirector;

/// What a scene builder wires into the game scene besides its named scene data: the court and
/// the level-table mode's rebuild (either may be unset in scenes without a court), the camera
/// poses of the title, the shop and the gift unlock, and the collection achievement. Set
/// through GameScene's setters and read by its parts; the court is the scene's, not owned.
struct SceneWiring {
  CourtDirector* court = nullptr;
  /// Tells the level-table mode to rebuild its layout after a mode change, when it exists.
  std::function<void()> onModeChanged;
  CameraStats titleCamera;
  CameraStats shopCamera;
  CameraStats unlockCamera;
  /// Unlocked when more than GameScene::kCollectionAchievementItems are owned.
  std::string collectionAchievementId;
};
