#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "foundation/MenuMusic.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZObjectMgr.h"
#include "engine/tween/TweenSystem.h"

namespace rv::testing {

/// A scene in steady play: 50 running tweens, a pool that hands out a copy every frame, a
/// sound played every frame, a looping ambient bed and the music fading and ducking under
/// the effects. Used to prove a frame allocates nothing.
struct SteadyScene {
  Engine engine;
  AudioClip* clip = nullptr;
  int frame = 0;

  SteadyScene() {
    engine.resources().RegisterPrefab("Prefabs/Spark", [](Engine& e) { return e.CreateObject("Spark"); });
    AudioClip c;
    c.name = "tick";
    c.samples.assign(AudioClip::kSampleRate / 20, 0);
    clip = engine.clips().Add(std::move(c));
    ZObjectMgr::Instance()->AddNewObject("Spark", 20, std::string_view(""));
    ZAudioMgr* effects = ZAudioMgr::Instance();
    AudioClip loop;
    loop.name = "bed";
    loop.samples.assign(AudioClip::kSampleRate, 0);
    const AudioClip* bedClip = engine.clips().Add(std::move(loop));
    AudioSource* bed = engine.CreateObject("Arena")->AddComponent<AudioSource>();
    bed->SetClip(bedClip);
    bed->SetLoop(true);
    bed->Play();
    MenuMusic* music = effects->gameObject()->AddComponent<MenuMusic>();
    music->m_clip = bedClip;
    music->m_effects = effects;
    music->m_wanted = [] { return true; };
    for (int i = 0; i < 50; ++i) {
      GameObject* g = engine.CreateObject("Tweened");
      engine.tweens().MoveLocal(g, {100.f + i, 50, 0}, 0.5f + 0.01f * i).SetEase(Ease::InOutCubic).SetLoopPingPong();
    }
  }
  /// One frame of play.
  void Step() {
    ZObjectMgr::Instance()->Spawn2D("Spark", {float(frame % 7), 3.f});
    ZAudioMgr::Instance()->PlaySFX(clip);
    engine.Frame(1.f / 60);
    ++frame;
  }
};

}  // namespace rv::testing
