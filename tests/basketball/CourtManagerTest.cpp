/*
 * Builds a small engine with a camera, a mode text and a court, then checks what SetupCourt and
 * AnimateCrowd change in them. SetupCourt picks a row of court data and applies its colours and
 * sprites together, while AnimateCrowd sets the time between the two crowd pictures. Each test
 * makes its own Arena, so no state passes from one test to the next, and time moves only through
 * Frame, one sixtieth of a second a call.
 */
#include <gtest/gtest.h>

#include "basketball/CourtManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/basketball/CourtBuilder.h"

namespace {

struct Arena {
  rv::Engine engine;
  rv::Camera* camera = nullptr;
  rv::Text* modeText = nullptr;
  CourtManager* court = nullptr;
  Arena() {
    camera = engine.CreateObject("Main Camera")->AddComponent<rv::Camera>();
    modeText = engine.CreateObject("ModeText")->AddComponent<rv::Text>();
    court = rv::scene::BuildCourtAndCrowd(engine, 7, modeText);
  }
  void Frame() { engine.Frame(1.f / 60); }
  const rv::Sprite& Crowd(size_t i) const { return court->m_objCrowd[i]->GetComponent<rv::SpriteRenderer>()->sprite; }
  /// Crowd frame changes seen over `frames` frames.
  int Flips(int frames) {
    // The picture is sampled once a frame and compared with the one before, starting from what is
    // shown on entry, so a change made before the call is not counted.
    int flips = 0;
    rv::Sprite last = Crowd(0);
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (!(Crowd(0) == last)) ++flips;
      last = Crowd(0);
      EXPECT_TRUE(Crowd(0) == Crowd(1)) << "both halves of the stands show the same frame";
    }
    return flips;
  }
};

TEST(CourtCrowd, CheeringFlipsTenTimesASecondAndSetupCalmsItToOne) {
  Arena a;
  a.court->SetupCourt(0);
  EXPECT_TRUE(a.Crowd(0) == a.court->m_crowdTex2) << "a restart shows frame 2 first";
  const int calm = a.Flips(180);
  // The interval is 1 s, so 180 frames hold flips at 1 s, 2 s and, if rounding lets it fall inside
  // the last frame, 3 s.
  EXPECT_GE(calm, 2);
  EXPECT_LE(calm, 3);
  a.court->AnimateCrowd(0.1f);
  EXPECT_FLOAT_EQ(a.court->m_crowdAnimSpeed, 0.1f);
  const int cheer = a.Flips(120);
  // At 0.1 s a flip is due after 6 frames, which gives 20 in 120 frames; if each wait spills into
  // a seventh frame there are still 17.
  EXPECT_GE(cheer, 17);
  EXPECT_LE(cheer, 20);
  a.court->SetupCourt(3);
  EXPECT_FLOAT_EQ(a.court->m_crowdAnimSpeed, 1.f);
  EXPECT_LE(a.Flips(60), 1);
}

TEST(CourtCrowd, ChangingTheModeRedressesFloorBackgroundTextAndCrowdTogether) {
  Arena a;
  for (int i : {0, 1, 2, 3, 4, 5, 6}) {
    a.court->SetupCourt(i);
    const CourtData& c = a.court->m_listOfCourtData[static_cast<size_t>(i)];
    EXPECT_EQ(a.camera->backgroundColor, c.CourtColor) << i;
    EXPECT_TRUE(a.court->m_objCourt->GetComponent<rv::SpriteRenderer>()->sprite == c.CourtTexture) << i;
    EXPECT_EQ(a.modeText->GetColor(), c.ModeTextColor) << i;
    EXPECT_TRUE(a.court->m_crowdTex1 == c.CrowdTex1);
    EXPECT_TRUE(a.court->m_crowdTex2 == c.CrowdTex2);
    EXPECT_TRUE(a.Crowd(0) == c.CrowdTex2);
  }
  // Every mode position has a court of its own.
  for (int i = 1; i < 7; ++i) {
    EXPECT_FALSE(a.court->m_listOfCourtData[static_cast<size_t>(i)].CourtColor == a.court->m_listOfCourtData[0].CourtColor) << i;
  }
}

TEST(CourtCrowd, OnlyShownTitleImagesTakeTheCourtsTitleArt) {
  Arena a;
  rv::Image* shown = a.engine.CreateObject("TitleA")->AddComponent<rv::Image>();
  rv::GameObject* hiddenObj = a.engine.CreateObject("TitleB");
  rv::Image* hidden = hiddenObj->AddComponent<rv::Image>();
  hiddenObj->SetActive(false);
  const rv::Sprite old = rv::Sprite::Solid(rv::Color::Hex(0x123456));
  hidden->sprite = old;
  a.court->m_titleScreen = {shown, hidden};
  a.court->SetupCourt(2);
  ASSERT_TRUE(shown->sprite.has_value());
  EXPECT_TRUE(*shown->sprite == a.court->m_listOfCourtData[2].TitleScreen);
  EXPECT_TRUE(*hidden->sprite == old);
}

TEST(CourtCrowd, AModeOutsideTheListChangesNothing) {
  Arena a;
  a.court->SetupCourt(1);
  const rv::Color bg = a.camera->backgroundColor;
  // Court 1 was set first because its colour differs from that of court 0, so a fall back to the
  // first row would show here.
  a.court->SetupCourt(7);
  a.court->SetupCourt(-1);
  EXPECT_EQ(a.camera->backgroundColor, bg);
}

}  // namespace
