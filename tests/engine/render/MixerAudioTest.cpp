// Sound through SDL_mixer (on SDL's dummy audio driver when there is no sound card).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "foundation/ZAudioMgr.h"

namespace rv {
namespace {

AudioClip Tone(const char* name, float seconds, float hz = 440.f) {
  AudioClip c;
  c.name = name;
  c.samples.resize(static_cast<size_t>(seconds * AudioClip::kSampleRate));
  for (size_t i = 0; i < c.samples.size(); ++i)
    c.samples[i] = static_cast<int16_t>(8000 * std::sin(6.2831853 * hz * i / AudioClip::kSampleRate));
  return c;
}

class MixerAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    backend = SdlMixerAudioBackend::Create(&error);
    if (!backend) GTEST_SKIP() << "SDL_mixer cannot open an audio device here: " << error;
  }
  /// Polls until `done` holds, for at most `seconds` of real time.
  template <class F>
  static bool Within(double seconds, F&& done) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (SDL_GetTicks64() < end) {
      if (done()) return true;
      SDL_Delay(5);
    }
    return done();
  }
  std::unique_ptr<SdlMixerAudioBackend> backend;
};

TEST_F(MixerAudio, ChannelsPlayStopLoopAndEnd) {
  const int a = backend->CreateChannel(), b = backend->CreateChannel();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  // More channels than the mixer started with.
  for (int i = 2; i < 40; ++i) EXPECT_EQ(backend->CreateChannel(), i);
  AudioClip longClip = Tone("long", 2.f), blip = Tone("blip", 0.03f);
  backend->Play(a, longClip, 0.8f, 1.f, false);
  EXPECT_TRUE(backend->IsPlaying(a));
  EXPECT_FALSE(backend->IsPlaying(b));
  backend->Stop(a);
  EXPECT_FALSE(backend->IsPlaying(a));

  backend->Play(39, blip, 1.f, 1.f, true);
  SDL_Delay(150);  // five times the clip's length
  EXPECT_TRUE(backend->IsPlaying(39));
  backend->Stop(39);
  EXPECT_FALSE(backend->IsPlaying(39));

  backend->Play(b, blip, 1.f, 1.f, false);
  EXPECT_TRUE(backend->IsPlaying(b));
  EXPECT_TRUE(Within(3.0, [&] { return !backend->IsPlaying(b); }));
  // Out-of-range channels are ignored.
  backend->Play(99, blip, 1.f, 1.f, false);
  EXPECT_FALSE(backend->IsPlaying(99));
}

TEST_F(MixerAudio, PitchedCopiesAreMadeOncePerClipAndPitch) {
  const int ch = backend->CreateChannel();
  AudioClip clip = Tone("tone", 0.2f);
  struct Step {
    float pitch;
    size_t chunks;
  };
  const Step steps[] = {{1.f, 1}, {1.f, 1}, {1.2f, 2}, {1.204f, 2}, {0.9f, 3}, {1.2f, 3}};
  for (const Step& s : steps) {
    backend->Play(ch, clip, 1.f, s.pitch, false);
    EXPECT_TRUE(backend->IsPlaying(ch)) << s.pitch;
    EXPECT_EQ(backend->chunkCount(), s.chunks) << s.pitch;
  }
  // A clip whose samples were replaced plays its new samples.
  clip = Tone("tone", 0.5f, 880.f);
  backend->Play(ch, clip, 1.f, 1.f, false);
  EXPECT_TRUE(backend->IsPlaying(ch));
  EXPECT_EQ(backend->chunkCount(), 3u);
}

/// The pool's calls and what every source reports right after each one.
std::vector<std::vector<bool>> DrivePool(Engine& engine) {
  ZAudioMgr* pool = ZAudioMgr::Instance();
  ClipSynth::SynthesizeAll(engine.clips());
  const AudioClip* hum = engine.clips().Get("charge_hum");
  const AudioClip* bed = engine.clips().Get("crowd_bed");
  const AudioClip* coin = engine.clips().Get("coin");
  std::vector<std::vector<bool>> states;
  auto snap = [&] {
    std::vector<bool> s;
    for (AudioSource* src : pool->m_listAudioSource()) s.push_back(src->isPlaying());
    states.push_back(s);
  };
  pool->PlaySFX(hum, true);
  pool->PlaySFX(bed, true);
  snap();  // sources 0 and 1
  for (int i = 0; i < 23; ++i) pool->PlaySFX(hum, true);
  snap();  // all 25
  pool->PlaySFX(coin);
  snap();  // dropped
  EXPECT_EQ(pool->m_listAudioSource()[24]->clip(), hum);
  pool->StopSFX(hum);
  snap();  // only the bed on source 1
  pool->PlaySFX(coin);
  snap();  // the first free source: 0
  EXPECT_EQ(pool->m_listAudioSource()[0]->clip(), coin);
  pool->StopSFX(bed);
  pool->StopSFX(coin);
  snap();
  return states;
}

TEST_F(MixerAudio, ThePoolKeepsItsRulesAndMatchesTheSilentBackend) {
  std::vector<std::vector<bool>> mixer, silent;
  {
    Engine engine;
    engine.SetAudioBackend(std::move(backend));
    mixer = DrivePool(engine);
  }
  {
    Engine engine;
    silent = DrivePool(engine);
  }
  ASSERT_EQ(mixer.size(), 6u);
  EXPECT_EQ(mixer, silent);
  auto count = [](const std::vector<bool>& s) { return static_cast<int>(std::count(s.begin(), s.end(), true)); };
  EXPECT_EQ(count(mixer[0]), 2);
  EXPECT_EQ(count(mixer[1]), 25);
  EXPECT_EQ(count(mixer[2]), 25);
  EXPECT_EQ(count(mixer[3]), 1);
  EXPECT_TRUE(mixer[3][1]);
  EXPECT_TRUE(mixer[4][0]);
  EXPECT_EQ(count(mixer[5]), 0);
}

bool Loops(std::string_view name) {
  return name == "charge_hum" || name == "crowd_bed" || name == "arena_bed" || name == "menu_theme" ||
         name == "thrust";
}

TEST(ClipSynth, EveryClipIsShortMonoAndRepeatable) {
  ClipLibrary a, b;
  ClipSynth::SynthesizeAll(a);
  ClipSynth::SynthesizeAll(b);
  EXPECT_EQ(a.size(), std::size(ClipSynth::kNames));
  for (std::string_view name : ClipSynth::kNames) {
    SCOPED_TRACE(std::string(name));
    const AudioClip* c = a.Get(name);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->length(), 0.04f);
    // One-shots are short; the beds and the music loop a few bars.
    EXPECT_LT(c->length(), Loops(name) ? 20.f : 5.f);
    EXPECT_EQ(c->samples, b.Get(name)->samples);
    int peak = 0;
    double energy = 0;
    for (int16_t s : c->samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_LT(peak, 32000);  // headroom: nothing clips
    EXPECT_GT(peak, 8000);   // and nothing is near silence
    EXPECT_GT(std::sqrt(energy / c->samples.size()), 800.0);
    if (!Loops(name)) {  // one-shots start and end at rest, so they never click
      EXPECT_LT(std::abs(c->samples.front()), 200);
      EXPECT_LT(std::abs(c->samples.back()), 200);
    }
  }
  // The loops wrap around without a jump bigger than their ordinary sample steps.
  for (std::string_view name : ClipSynth::kNames) {
    if (!Loops(name)) continue;
    const AudioClip* c = a.Get(name);
    int steepest = 0;
    for (size_t i = 1; i < c->samples.size(); ++i)
      steepest = std::max(steepest, std::abs(c->samples[i] - c->samples[i - 1]));
    EXPECT_LE(std::abs(c->samples.front() - c->samples.back()), steepest) << name;
  }
}

// The mixer's own volume of `channel`, 0..MIX_MAX_VOLUME.
int MixerVolume(int channel) { return Mix_Volume(channel, -1); }

// The mixer's volume of a channel heard at `heard`: the channels leave the limiter its headroom.
long Mixed(double heard) { return std::lround(heard * kMixHeadroom * MIX_MAX_VOLUME); }

// Each bus's level scales what the mixer plays on its channels only, on channels already
// playing and on later plays and volume changes alike.
TEST_F(MixerAudio, EachBusLevelReachesOnlyItsOwnChannels) {
  const int a = backend->CreateChannel(), b = backend->CreateChannel(), music = backend->CreateChannel();
  backend->SetBus(music, AudioBus::Music);
  AudioClip longClip = Tone("long", 2.f);
  backend->Play(a, longClip, 0.8f, 1.f, true);
  backend->Play(music, longClip, 0.6f, 1.f, true);
  EXPECT_EQ(MixerVolume(a), Mixed(0.8));
  backend->SetEffectsVolume(0.5f);
  EXPECT_EQ(MixerVolume(a), Mixed(0.4));
  EXPECT_FLOAT_EQ(backend->heardVolume(a), 0.4f);
  EXPECT_EQ(MixerVolume(music), Mixed(0.6)) << "the effects level leaves the music alone";
  backend->Play(b, longClip, 1.f, 1.f, true);
  EXPECT_EQ(MixerVolume(b), Mixed(0.5));
  backend->SetVolume(a, 1.f);
  EXPECT_EQ(MixerVolume(a), Mixed(0.5));
  backend->SetEffectsVolume(0.f);
  EXPECT_EQ(MixerVolume(a), 0);
  EXPECT_EQ(MixerVolume(b), 0);
  EXPECT_EQ(MixerVolume(music), Mixed(0.6));
  backend->SetMusicVolume(0.5f);
  EXPECT_EQ(MixerVolume(music), Mixed(0.3));
  EXPECT_FLOAT_EQ(backend->heardVolume(music), 0.3f);
  backend->SetEffectsVolume(7.f);  // clamped
  EXPECT_EQ(MixerVolume(b), Mixed(1.0));
  backend->SetMusicVolume(0.f);
  EXPECT_EQ(MixerVolume(music), 0);
  EXPECT_EQ(MixerVolume(b), Mixed(1.0)) << "muting the music leaves the effects";
  for (int c : {a, b, music}) backend->Stop(c);
}

// A paused channel holds its place and counts as playing; playing anew ends the pause.
TEST_F(MixerAudio, PauseHoldsAChannelUntilResumedOrReplayed) {
  const int a = backend->CreateChannel();
  AudioClip longClip = Tone("long", 2.f);
  backend->Play(a, longClip, 1.f, 1.f, true);
  backend->SetPaused(a, true);
  EXPECT_TRUE(backend->IsPaused(a));
  EXPECT_TRUE(backend->IsPlaying(a));
  backend->SetPaused(a, false);
  EXPECT_FALSE(backend->IsPaused(a));
  backend->SetPaused(a, true);
  backend->Play(a, longClip, 1.f, 1.f, true);
  EXPECT_FALSE(backend->IsPaused(a));
  backend->Stop(a);
}

}  // namespace
}  // namespace rv
