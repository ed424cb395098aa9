#pragma once
// The real game scene (scene::BuildGameScene: shell, basketball play, court, effects) in a
// headless engine with in-memory preferences, played one frame at a time through the real
// input path. Holds come from the shot checker's report shipped with the resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "basketball/SBBall.h"
#include "tools/drive/Autoplay.h"
#include "basketball/modes/ModeShotState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/ZAudioMgr.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/Scenes.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"

namespace modetest {

inline std::filesystem::path SourceResources() { return std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"; }

struct ModeGame {
  rv::Engine engine;
  GameScene* game = nullptr;
  rv::basketball::Autoplay holds;  // only its table of holds is used

  /// A game whose current mode is `mode`; `prefs` may store more before the scene starts;
  /// `resources` replaces the shipped resource folder (level tables).
  explicit ModeGame(int mode, const std::function<void(rv::PrefStore&)>& prefs = {},
                    std::optional<std::filesystem::path> resources = std::nullopt) {
    rv::platform::OutsideRecord::Get().Clear();
    rv::ClipSynth::SynthesizeAll(engine.clips());
    engine.resources().SetRoots({resources ? *resources : SourceResources()});
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.prefs().SetInt("Mode", mode);
    if (prefs) prefs(engine.prefs());
    rv::scene::RegisterScenes(engine);
    engine.LoadSceneNow(rv::scene::kGameScene);
    game = GameScene::instance;
    holds.LoadHoldsFromText(ReadShipped());
    Frame();
    game->StartGame();
    Frame();
  }
  static std::string ReadShipped() {
    rv::Resources r;
    r.SetRoots({SourceResources()});
    return r.LoadText("shot_windows").value_or("");
  }

  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  FDGamesceneInstance* mode() const { return game->m_scriptGamesceneInstance; }
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(mode());
  }
  SBBall* held() const { return rv::basketball::HeldBallOf(mode()); }

  void Press() {
    engine.input().Queue({rv::InputEvent::Type::PointerDown, engine.input().playAreaPoint()});
    Frame();
  }
  void Release() {
    engine.input().Queue({rv::InputEvent::Type::PointerUp, engine.input().playAreaPoint()});
    Frame();
  }
  /// Presses, holds `frames` frames and releases (the release frame included); returns the
  /// ball thrown.
  SBBall* Throw(int frames) {
    Press();
    // The timed modes take the ball with the press.
    SBBall* ball = held();
    Frames(frames - 1);
    Release();
    return ball;
  }
  /// The hold the checker found best for what is being played now.
  int BestHold() const {
    auto line = rv::basketball::CurrentShotLine(*game);
    EXPECT_TRUE(line.has_value());
    auto hold = line ? holds.HoldFramesFor(*line) : std::nullopt;
    EXPECT_TRUE(hold.has_value()) << "no window in shot_windows for mode " << (line ? line->mode : -1) << " level "
                                  << (line ? line->level : -1);
    return hold.value_or(60);
  }
  /// The middle of the widest run of holds the checker saw swish for what is being played now
  /// (its summary line's "swishes="); nothing when none does.
  std::optional<int> SwishHold() const {
    auto line = rv::basketball::CurrentShotLine(*game);
    if (!line) return std::nullopt;
    std::istringstream in(ReadShipped());
    const std::string head = "curve mode=" + std::to_string(line->mode) + " level=" + std::to_string(line->level) + " ";
    std::string text;
    while (std::getline(in, text)) {
      if (text.rfind(head, 0) != 0) continue;
      std::optional<int> best;
      int bestWidth = 0;
      const std::string list = text.substr(text.find("swishes=") + 8);
      std::istringstream runs(list.substr(0, list.find(' ')));
      std::string run;
      while (std::getline(runs, run, ',')) {
        const int a = static_cast<int>(std::lround(std::stod(run.substr(0, run.find('-'))) * 60));
        const int b = static_cast<int>(std::lround(std::stod(run.substr(run.find('-') + 1)) * 60));
        if (b - a + 1 > bestWidth) bestWidth = b - a + 1, best = (a + b) / 2;
      }
      return best;
    }
    return std::nullopt;
  }
  /// A throw with the best hold; runs until the ball scored or died (or `maxFrames`).
  SBBall* Shoot(int maxFrames = 400) { return ShootWith(BestHold(), maxFrames); }
  SBBall* ShootWith(int holdFrames, int maxFrames = 400) {
    SBBall* ball = Throw(holdFrames);
    EXPECT_NE(ball, nullptr);
    for (int i = 0; i < maxFrames && ball && !ball->m_DidScore && ball->m_IsStillAlive; ++i) Frame();
    return ball;
  }
  int Playing(const char* clipName) const {
    int n = 0;
    for (rv::AudioSource* s : ZAudioMgr::Instance()->m_listAudioSource())
      if (s && s->isPlaying() && s->clip() && s->clip()->name == clipName) ++n;
    return n;
  }
};

}  // namespace modetest
