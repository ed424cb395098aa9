#pragma once
// The bottle flip in the real game scene, headless, thrown from its start platform: a frame
// of the flight is what its allocation test and its bench measure.
#include <filesystem>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "minigames/bottle/BottleFlipGame.h"
#include "minigames/bottle/WaterBottle.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGamesScene.h"

namespace rv::testing {

struct BottleInScene {
  static constexpr int kHoldFrames = 30;  ///< a throw that flies about a second
  Engine engine{EngineDef{3}};
  BottleFlipGame* game = nullptr;

  explicit BottleInScene(const std::filesystem::path& resources) {
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.resources().SetRoots({resources});
    ClipSynth::SynthesizeAll(engine.clips());
    scene::RegisterScenes(engine);
    engine.LoadSceneNow(scene::kGameScene);
    scene::minigames::OpenMiniGame(engine, "bottle", 0);
    Frames(2);
    game = engine.FindIncludingInactive("BottleFlipGame")->GetComponent<BottleFlipGame>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  /// A throw from the start platform of the classic course, a few frames into its flight.
  bool StartFlip() {
    game->PlaceAt(WaterBottle::kModeStrict, 0, 7);
    Frames(2);
    game->Press();
    Frames(kHoldFrames);
    game->Release();
    Frames(3);
    return flying();
  }
  bool flying() const { return game->State() == BottleFlipGame::BOTTLE_STATE::FLIGHT; }
};

}  // namespace rv::testing
