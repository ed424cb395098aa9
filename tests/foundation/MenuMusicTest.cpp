// The title's music: it fades in while wanted, holds its place when play starts, ducks under
// the effects, and pauses with the application.
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "foundation/MenuMusic.h"
#include "foundation/ZAudioMgr.h"
#include "tests/support/SilentClip.h"

namespace {

using rv::testing::SilentClip;

// Members are initialised in declaration order, so the engine exists before the object and the two
// components that share it. SetUp fills in the music's fields before the first frame runs.
struct MenuMusicTest : ::testing::Test {
  rv::Engine engine;
  rv::GameObject* obj = engine.CreateObject("AudioMgr");
  ZAudioMgr* effects = obj->AddComponent<ZAudioMgr>();
  MenuMusic* music = obj->AddComponent<MenuMusic>();
  bool wanted = true;
  void SetUp() override {
    music->m_clip = SilentClip(engine, "theme", 8.f);
    music->m_effects = effects;
    music->m_wanted = [this] { return wanted; };
  }
  // Whole frames of 1/60 s, the fraction cut off: Run(0.4f) is 24 frames and Run(0.15f) is 9.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1.f / 60);
  }
  float Heard() { return engine.audio().heardVolume(music->source()->channel()); }
};

TEST_F(MenuMusicTest, FadesInWhileWantedAndHoldsItsPlaceWhenNot) {
  Run(0.4f);
  EXPECT_GT(music->fade(), 0.3f);
  EXPECT_LT(music->fade(), 0.7f);
  // 24 and 36 frames make one second in all, enough for the fade to end exactly at 1.
  Run(0.6f);
  EXPECT_FLOAT_EQ(music->fade(), 1.f);
  EXPECT_NEAR(Heard(), MenuMusic::kLevel, 1e-4);
  EXPECT_EQ(engine.audio().busOf(music->source()->channel()), rv::AudioBus::Music);
  wanted = false;
  Run(1.f);
  EXPECT_FLOAT_EQ(music->fade(), 0.f);
  EXPECT_TRUE(music->source()->isPaused());
  wanted = true;
  Run(0.1f);
  EXPECT_FALSE(music->source()->isPaused()) << "it goes on from where it was held";
}

TEST_F(MenuMusicTest, TheMusicVolumeAppliesAndTheEffectsVolumeDoesNot) {
  Run(1.f);
  engine.audio().SetEffectsVolume(0.f);
  EXPECT_NEAR(Heard(), MenuMusic::kLevel, 1e-4);
  engine.audio().SetMusicVolume(0.5f);
  EXPECT_NEAR(Heard(), MenuMusic::kLevel * 0.5f, 1e-4);
}

TEST_F(MenuMusicTest, DucksUnderAnEffectAndComesBack) {
  Run(1.f);
  effects->PlaySFX(SilentClip(engine, "click", 0.3f));
  // Nine frames in, the 0.3 s click is still playing, so the duck is at its full depth. The next
  // Run lasts well past the click's end.
  Run(0.15f);
  EXPECT_NEAR(Heard(), MenuMusic::kLevel * (1.f - MenuMusic::kDuckDepth), 1e-3);
  Run(1.f);
  EXPECT_NEAR(Heard(), MenuMusic::kLevel, 1e-3);
}

TEST_F(MenuMusicTest, PausesWithTheApplication) {
  Run(1.f);
  engine.SendApplicationPause(true);
  EXPECT_TRUE(music->source()->isPaused());
  // wanted is still true here, so these 30 frames show that it alone does not restart the music
  // during an application pause.
  Run(0.5f);
  EXPECT_TRUE(music->source()->isPaused());
  engine.SendApplicationPause(false);
  // The fade stood at 1 before the pause; below 0.5 after 12 frames means it dropped and is
  // climbing again.
  Run(0.2f);
  EXPECT_FALSE(music->source()->isPaused());
  EXPECT_LT(music->fade(), 0.5f) << "it fades back in";
}

}  // namespace
