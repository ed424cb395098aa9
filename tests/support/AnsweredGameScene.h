#pragma once
// The real game scene as a returning player meets it: the privacy question already answered,
// the sounds synthesized. For tests that drive the whole game in process.
#include <filesystem>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "scene/Scenes.h"

namespace rv::testing {

/// Loads the game scene into `engine`, whose preference store the caller has opened, with
/// resources read from `resources`. Keys the caller stored before are kept.
inline void LoadAnsweredGameScene(Engine& engine, const std::filesystem::path& resources) {
  engine.prefs().SetInt("PrivacyOk", 1);
  engine.prefs().SetInt("PrivacyPolicy", 1);
  engine.resources().SetRoots({resources});
  ClipSynth::SynthesizeAll(engine.clips());
  scene::RegisterScenes(engine);
  engine.LoadSceneNow(scene::kGameScene);
}

}  // namespace rv::testing
