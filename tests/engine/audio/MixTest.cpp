// The mix as a sound card hears it: the master limiter's ceiling, the offscreen mix that
// tests and tools record, and paused channels on the frame clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/OffscreenAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace rv {
namespace {

// The wave is clamped to [-1, 1] before scaling, so an amplitude above 1 gives flat tops instead
// of overflowing int16_t.
std::vector<int16_t> Sine(double amplitude, double hz, double seconds) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * AudioClip::kSampleRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(std::clamp(amplitude * std::sin(6.283185307 * hz * static_cast<double>(i) / AudioClip::kSampleRate), -1.0, 1.0) * 32767);
  return s;
}

// Samples are widened to int before abs, as -32768 has no positive int16_t counterpart. An empty
// range gives 0, so a check for silence means something only if the range holds samples.
int Peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
  int p = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
  return p;
}

TEST(Limiter, NoSamplePassesTheCeilingAndQuietPassagesKeepTheirLevel) {
  const LimiterDef def;
  const int ceiling = static_cast<int>(def.ceiling * 32767);
  // The amplitudes 0.4 and 0.45 lie on either side of the point where the makeup gain lifts the
  // peak past the ceiling. Changing the default gain or ceiling can move that point and make the
  // flags wrong.
  struct Case {
    double amplitude;  // before the makeup gain
    bool limited;
  } cases[] = {{0.1, false}, {0.4, false}, {0.45, true}, {1.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amplitude);
    std::vector<int16_t> s = Sine(c.amplitude, 220, 0.5), in = s;
    // A fresh limiter for each case, since the gain it has reached carries over from one Process
    // call to the next.
    Limiter limiter(def);
    // In uneven blocks, as a sound card asks for them.
    for (size_t at = 0; at < s.size(); at += 333) limiter.Process(s.data() + at, std::min<size_t>(333, s.size() - at));
    EXPECT_LE(Peak(s), ceiling);
    if (c.limited) {
      // Loud stays loud: the limited peak sits at the ceiling, not far under it.
      EXPECT_GT(Peak(s), ceiling * 95 / 100);
    } else {
      // An unlimited signal is only multiplied by the makeup gain; the tolerance of 2 leaves room
      // for rounding to whole samples.
      for (size_t i = 0; i < s.size(); i += 97) EXPECT_NEAR(s[i], in[i] * def.makeupGain, 2.0);
    }
  }
}

TEST(Limiter, GainRecoversAfterAPeak) {
  Limiter limiter;
  std::vector<int16_t> burst = Sine(1.0, 440, 0.05), quiet = Sine(0.05, 440, 0.5);
  limiter.Process(burst.data(), burst.size());
  EXPECT_LT(limiter.gain(), 0.6f);
  // The same limiter goes on, so this half second of quiet has to bring back the gain that the
  // burst pulled down.
  limiter.Process(quiet.data(), quiet.size());
  EXPECT_GT(limiter.gain(), 0.99f);
}

AudioClip Clip(double amplitude, double seconds) {
  AudioClip c;
  c.name = "tone";
  c.samples = Sine(amplitude, 330, seconds);
  return c;
}

TEST(OffscreenMix, ManyLoudClipsAtOnceNeverReachFullScale) {
  OffscreenAudioBackend mix;
  AudioClip loud = Clip(0.95, 1.0);
  // Twelve clips at 0.95 could add up to more than eleven times full scale. Pitches run from 1.00
  // to 1.11, so the clips drift apart and the longest lasts one second.
  for (int i = 0; i < 12; ++i) mix.Play(mix.CreateChannel(), loud, 1.f, 1.f + 0.01f * i, false);
  // Advance takes the time reached, not the time passed: 90 frames end at 1.5 s, which the sample
  // count below confirms.
  for (int f = 1; f <= 90; ++f) mix.Advance(f / 60.0);
  ASSERT_EQ(mix.samples().size(), static_cast<size_t>(1.5 * AudioClip::kSampleRate));
  const int ceiling = static_cast<int>(LimiterDef{}.ceiling * 32767);
  EXPECT_LE(Peak(mix.samples()), ceiling);
  EXPECT_GT(Peak(mix.samples(), 0, AudioClip::kSampleRate / 2), ceiling * 9 / 10);
  // The clips ended after a second (pitches a little above 1): silence after that.
  EXPECT_EQ(Peak(mix.samples(), static_cast<size_t>(1.05 * AudioClip::kSampleRate)), 0);
}

TEST(OffscreenMix, BusLevelsPausesAndLoopsAreHeard) {
  OffscreenAudioBackend mix;
  const int effects = mix.CreateChannel(), music = mix.CreateChannel();
  mix.SetBus(music, AudioBus::Music);
  AudioClip tone = Clip(0.3, 0.25);
  mix.Play(music, tone, 1.f, 1.f, true);
  mix.SetEffectsVolume(0.f);
  mix.Advance(0.5);
  EXPECT_GT(Peak(mix.samples(), 0), 0) << "muting the effects leaves the music; a loop keeps going";
  mix.SetPaused(music, true);
  mix.Advance(1.0);
  // Covers 0.5 s to 1.0 s, the stretch mixed while the music was paused. A paused channel is
  // silent yet still counts as playing.
  EXPECT_EQ(Peak(mix.samples(), static_cast<size_t>(0.5 * AudioClip::kSampleRate)), 0);
  EXPECT_TRUE(mix.IsPlaying(music));
  mix.SetPaused(music, false);
  // With the music muted and the effects turned up, anything heard after 1.0 s has to come from
  // the effects channel.
  mix.SetMusicVolume(0.f);
  mix.SetEffectsVolume(1.f);
  mix.Play(effects, tone, 1.f, 1.f, false);
  mix.Advance(1.5);
  EXPECT_GT(Peak(mix.samples(), static_cast<size_t>(1.0 * AudioClip::kSampleRate)), 0);
}

TEST(SilentBackend, APausedClipsClockStandsStill) {
  SilentAudioBackend audio;
  const int c = audio.CreateChannel();
  AudioClip clip = Clip(0.3, 1.0);
  audio.Advance(0);
  audio.Play(c, clip, 1.f, 1.f, false);
  audio.Advance(0.5);
  audio.SetPaused(c, true);
  audio.Advance(5.0);
  EXPECT_TRUE(audio.IsPlaying(c));
  audio.SetPaused(c, false);
  // The clip had played 0.5 s when paused and goes on from 5.0, so at 5.4 it stands at 0.9 s of
  // its 1.0 s. At 5.6 it would be at 1.1 s and has ended.
  audio.Advance(5.4);
  EXPECT_TRUE(audio.IsPlaying(c)) << "0.5 s of the clip were left at the pause";
  audio.Advance(5.6);
  EXPECT_FALSE(audio.IsPlaying(c));
}

}  // namespace
}  // namespace rv
