#pragma once
// The arrow game in the real game scene, headless, in the middle of its third wave: birds
// flying in and an arrow shot every half second at the bird nearest the finish line, as a
// player would. Shared by its allocation test and its bench.
#include <filesystem>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "minigames/arrows/ArrowAim.h"
#include "minigames/arrows/ArrowGameScene.h"
#include "minigames/crowd/Bird.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGamesScene.h"

namespace rv::testing {

struct ArrowWavePlay {
  static constexpr int kShotEvery = 30;  // frames
  Engine engine{EngineDef{3}};
  ArrowGameScene* game = nullptr;
  int frame = 0;

  explicit ArrowWavePlay(const std::filesystem::path& resources) {
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.resources().SetRoots({resources});
    ClipSynth::SynthesizeAll(engine.clips());
    scene::RegisterScenes(engine);
    engine.LoadSceneNow(scene::kGameScene);
    scene::minigames::OpenMiniGame(engine, "arrows", std::nullopt);
    Frames(2);
    game = engine.FindIncludingInactive("ArrowGameScene")->GetComponent<ArrowGameScene>();
    game->m_wave = ArrowWave::For(3);
    game->m_wave.birds = 1000;  // the wave lasts as long as the measurement
    Frames(static_cast<int>(ArrowGameScene::kBannerSeconds * 60) + 60);
  }
  /// Playing the wave, the run not lost.
  bool inWave() const { return game && game->m_eState == ARROWGAME_STATE::PLAY && !game->m_keeper.IsResults(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (game && ++frame % kShotEvery == 0) Aim();
      engine.Frame(1.f / 60);
    }
  }

 private:
  void Aim() {
    const ArrowTarget* nearest = nullptr;
    for (const ArrowTarget& t : game->m_listTargets)
      if (t.bird->gameObject()->activeSelf() && t.bird->m_isAlive &&
          (!nearest || t.bird->transform().position().x > nearest->bird->transform().position().x))
        nearest = &t;
    if (!nearest) return;
    if (std::optional<Vec2> v = arrowaim::LeadShot(ArrowGameScene::kBowAt, game->PathOf(*nearest), {0.f, 0.f})) game->Shoot(*v);
  }
};

}  // namespace rv::testing
