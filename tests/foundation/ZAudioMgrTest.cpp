/*
 * Plays silent clips through the manager's fixed pool of 25 sources and inspects the sources
 * directly. A sound takes the first source that is not playing, and a source keeps its clip,
 * volume and pitch after it stops, so later sounds can inherit settings from earlier ones. Time
 * advances only through engine.Frame, so sounds started without a frame in between overlap. The
 * later tests cover stopping by clip, random choice in SFXHandler and the effects level.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "foundation/SFXHandler.h"
#include "foundation/ZAudioMgr.h"
#include "tests/support/SilentClip.h"

namespace {

using rv::testing::SilentClip;

// A null clip counts all playing sources; otherwise only those holding that very clip, compared by
// pointer.
int Playing(const ZAudioMgr& m, const rv::AudioClip* clip = nullptr) {
  int n = 0;
  for (auto* s : m.m_listAudioSource())
    if (s->isPlaying() && (!clip || s->clip() == clip)) ++n;
  return n;
}

// The engine is declared first because Instance() and SilentClip both need a live one.
struct AudioPoolTest : ::testing::Test {
  rv::Engine engine;
  ZAudioMgr* audio = ZAudioMgr::Instance();
  rv::AudioClip* longClip = SilentClip(engine, "long", 10.f);
  rv::AudioClip* shortClip = SilentClip(engine, "short", 0.1f);
};

TEST_F(AudioPoolTest, PoolHas25SourcesAndDropsTheTwentySixth) {
  ASSERT_EQ(audio->m_listAudioSource().size(), 25u);
  for (int i = 0; i < 25; ++i) audio->PlaySFX(longClip);
  EXPECT_EQ(Playing(*audio), 25);
  // No source is free, so the sound is dropped rather than cutting off one of the 10 s clips; the
  // loop below finds all 25 clips unchanged.
  audio->PlaySFX(shortClip);
  EXPECT_EQ(Playing(*audio, shortClip), 0);
  for (auto* s : audio->m_listAudioSource()) EXPECT_EQ(s->clip(), longClip);
}

TEST_F(AudioPoolTest, FirstFreeSourceAndOverlapsUseTwoSources) {
  audio->PlaySFX(shortClip);
  audio->PlaySFX(shortClip);
  auto& src = audio->m_listAudioSource();
  EXPECT_TRUE(src[0]->isPlaying());
  EXPECT_TRUE(src[1]->isPlaying());
  EXPECT_FALSE(src[2]->isPlaying());
  // Once the clip has played out, source 0 is free again.
  for (int i = 0; i < 10; ++i) engine.Frame(1.f / 60);
  EXPECT_EQ(Playing(*audio), 0);
  audio->PlaySFX(longClip);
  EXPECT_EQ(src[0]->clip(), longClip);
}

TEST_F(AudioPoolTest, VolumeCarriesOverExceptForPlainPlay) {
  auto& src = audio->m_listAudioSource();
  // Source 0 is reused throughout: 0.5 survives the stop, the looping play and the pitched play,
  // and only the plain PlaySFX(clip) puts volume and pitch back to 1.
  audio->PlaySFXVolume(longClip, 0.5f, true);
  EXPECT_TRUE(src[0]->loop());
  audio->StopSFX(longClip);
  EXPECT_FALSE(src[0]->isPlaying());
  EXPECT_FLOAT_EQ(src[0]->volume(), 0.5f);
  audio->PlaySFX(shortClip, true);
  EXPECT_EQ(src[0]->clip(), shortClip);
  EXPECT_FLOAT_EQ(src[0]->volume(), 0.5f);
  audio->StopSFX(shortClip);
  // The float overload sets the pitch and also ends the looping left by the bool overload above.
  audio->PlaySFX(shortClip, 1.2f);
  EXPECT_FLOAT_EQ(src[0]->volume(), 0.5f);
  EXPECT_FLOAT_EQ(src[0]->pitch(), 1.2f);
  EXPECT_FALSE(src[0]->loop());
  audio->StopSFX(shortClip);
  audio->PlaySFX(shortClip);
  EXPECT_FLOAT_EQ(src[0]->volume(), 1.f);
  EXPECT_FLOAT_EQ(src[0]->pitch(), 1.f);
}

TEST_F(AudioPoolTest, StopStopsEveryCopyIncludingTheLastSource) {
  // Looping copies never run out, so they hold sources 0 to 23 and leave only the last one free.
  for (int i = 0; i < 24; ++i) audio->PlaySFX(shortClip, true);
  audio->PlaySFX(longClip, true);  // lands on source 24
  audio->StopSFX(longClip);
  EXPECT_FALSE(audio->m_listAudioSource()[24]->isPlaying());
  EXPECT_EQ(Playing(*audio, shortClip), 24);
  audio->StopSFX(shortClip);
  EXPECT_EQ(Playing(*audio), 0);
  audio->StopSFX(shortClip);  // harmless when nothing plays it
  audio->StopSFX(nullptr);
}

TEST_F(AudioPoolTest, SfxHandlerPlaysOneOfItsClipsAndNothingWhenEmpty) {
  SFXHandler none;
  none.PlaySFX();
  EXPECT_EQ(Playing(*audio), 0);
  SFXHandler one;
  one.m_listAudio = {shortClip};
  one.PlaySFX();
  EXPECT_EQ(Playing(*audio, shortClip), 1);
  // With two clips both are heard over many draws.
  SFXHandler two;
  two.m_listAudio = {shortClip, longClip};
  bool heardLong = false, heardShort = false;
  // The draw is random. If both clips are equally likely, 40 draws miss one of them with a chance
  // of about 2 in 10^12.
  for (int i = 0; i < 40; ++i) {
    // Both clips are stopped first so that the counts below show this draw alone.
    audio->StopSFX(shortClip);
    audio->StopSFX(longClip);
    two.PlaySFX();
    heardLong |= Playing(*audio, longClip) > 0;
    heardShort |= Playing(*audio, shortClip) > 0;
  }
  EXPECT_TRUE(heardLong);
  EXPECT_TRUE(heardShort);
}

}  // namespace

namespace {
// Every sound of the game goes through the pool: the effects level is what they are heard at.
TEST_F(AudioPoolTest, TheEffectsLevelIsWhatThePoolsSoundsAreHeardAt) {
  auto& src = audio->m_listAudioSource();
  auto& backend = engine.audio();
  // Heard volume is the source's own volume times the effects level: 0.5 x 1 = 0.5, then 0.5 x 0.4
  // = 0.2, while the plain sound on source 1 gives 1 x 0.4.
  audio->PlaySFXVolume(longClip, 0.5f, true);
  EXPECT_FLOAT_EQ(backend.heardVolume(src[0]->channel()), 0.5f);
  backend.SetEffectsVolume(0.4f);
  EXPECT_FLOAT_EQ(backend.heardVolume(src[0]->channel()), 0.2f);  // already playing
  audio->PlaySFX(shortClip);
  EXPECT_FLOAT_EQ(backend.heardVolume(src[1]->channel()), 0.4f);
  backend.SetEffectsVolume(0.f);
  EXPECT_FLOAT_EQ(backend.heardVolume(src[0]->channel()), 0.f);
  EXPECT_FLOAT_EQ(backend.musicVolume(), 1.f) << "the music's level is its own";
}
}  // namespace
