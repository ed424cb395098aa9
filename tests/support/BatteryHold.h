#pragma once
// The battery game in the real game scene, headless, held: the gauge filling on a slow level.
// Shared by its allocation test and its bench.
#include <filesystem>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "minigames/battery/RVGameScene.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGamesScene.h"

namespace rv::testing {

struct BatteryHold {
  Engine engine{EngineDef{3}};
  RVGameScene* game = nullptr;

  explicit BatteryHold(const std::filesystem::path& resources) {
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.resources().SetRoots({resources});
    ClipSynth::SynthesizeAll(engine.clips());
    scene::RegisterScenes(engine);
    engine.LoadSceneNow(scene::kGameScene);
    scene::minigames::OpenMiniGame(engine, "battery", std::nullopt);
    Frames(3);
    game = engine.FindIncludingInactive("RVGameScene")->GetComponent<RVGameScene>();
    // A slow level, so that the hold outlasts the measurement.
    RVLevelData slow;
    slow.speed = 60.f;
    game->m_listLevelData.at(static_cast<size_t>(game->m_currentLevel)) = slow;
    game->SetupLevel();
    engine.input().Queue({InputEvent::Type::PointerDown, engine.input().playAreaPoint()});
    Frames(1);
  }
  bool holding() const { return game && game->m_eState == RVGAME_STATE::HOLD; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
};

}  // namespace rv::testing
