#pragma once
// The crowd game in the real game scene, headless, opened from its start screen on a variant
// through the real input path. Shared by its tests, its allocation test and its bench.
#include <filesystem>
#include <string>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "minigames/crowd/CrowdGameScene.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGamesScene.h"
#include "tests/support/AnsweredGameScene.h"
#include "tests/support/Taps.h"

namespace rv::testing {

struct CrowdWave {
  Engine engine{EngineDef{3}};
  CrowdGameScene* game = nullptr;

  /// Loads the game scene and opens the crowd game's start screen; `variant` >= 0 also taps
  /// its button there.
  explicit CrowdWave(const std::filesystem::path& resources, int32_t variant = -1) {
    LoadAnsweredGameScene(engine, resources);
    scene::minigames::OpenMiniGame(engine, "crowd", std::nullopt);
    Frames(3);
    game = engine.FindIncludingInactive("CrowdGameScene")->GetComponent<CrowdGameScene>();
    if (variant >= 0) Choose(variant);
  }
  /// Taps the start screen's button of `variant`.
  bool Choose(int32_t variant) {
    return TapNamed(engine, std::string(CrowdGameScene::kVariantButtons[static_cast<size_t>(variant)]));
  }
  /// Runs frames until the bird flies and `runners` runners are on the strip (at most `limit`).
  bool WaitForRunners(int32_t runners, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      const KPCHAR_STATES s = game->m_bird->m_currentState;
      if (game->LiveRunners() >= runners && (s == KPCHAR_STATES::RUN || s == KPCHAR_STATES::RUNSTRAIGHT)) return true;
      Frames(1);
    }
    return false;
  }
  bool playing() const { return game && game->m_eState == CROWD_STATE::PLAY && !game->m_keeper.IsResults(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
};

}  // namespace rv::testing
