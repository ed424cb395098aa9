#pragma once
#include <vector>

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class FDCharacter;
class FDGamesceneFlappy;
class FDGamesceneLevel;
class FDGamesceneInstance;
class FDOnePixelFlappy;
class FDRocketLander;
class GameScene;

namespace rv::scene {

/// The arcade play as built. Every pointer is to an engine-owned object or component.
struct ArcadePlayParts {
  /// In mode-position order from kFlappyRun on: 8 FDGamesceneFlappy, 9 FDGamesceneLevel,
  /// 10 FDOnePixelFlappy, 11 FDRocketLander.
  std::vector<FDGamesceneInstance*> modes;
  FDGamesceneFlappy* flappy = nullptr;
  FDGamesceneLevel* level = nullptr;
  FDCharacter* flappyCharacter = nullptr;
  FDOnePixelFlappy* onePixel = nullptr;
  FDRocketLander* lander = nullptr;
  /// Where every flying character starts (GameScene::m_objectCharacterRoot).
  GameObject* characterRoot = nullptr;
};

/// Builds the arcade modes (inactive; the game scene activates the current one) with their
/// worlds: the flappy run's character, templates, town, parallax layers and city strips,
/// lights and messages. Call before the game scene is built: its mode list takes `modes`
/// after the basketball modes.
ArcadePlayParts BuildArcadePlay(Engine& engine);

/// After the game scene exists (before the first frame): gives it the characters' start and
/// the score particles, and the modes their pieces of the game's screen (`canvas`).
void AttachArcadePlay(Engine& engine, const ArcadePlayParts& parts, GameScene* game, GameObject* canvas);

}  // namespace rv::scene
