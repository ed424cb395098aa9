/*
 * Plays two looping hand animations frame by frame at 60 frames a second and checks their pose at
 * chosen moments. The canvas hand swaps between a released and a pressed sprite while a ripple
 * grows; the other is a world sprite that slides, lifts and returns. Nothing moves unless a test
 * calls the engine's Frame, so elapsed time is the frame count divided by 60, and each check sits
 * a few frames away from a change of step.
 */
#include <gtest/gtest.h>

#include "basketball/HandTutorial.h"
#include "basketball/TutorialHandAnimator.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "scene/basketball/TutorialBuilder.h"

namespace {

// The pointers refer to objects living in engine, so they must not be used after the Screen is
// gone.
struct Screen {
  rv::Engine engine;
  HandTutorial* tut = nullptr;
  rv::Image* hand = nullptr;
  rv::GameObject* ripple = nullptr;
  Screen() {
    rv::GameObject* canvas = rv::ui::CreateCanvas(engine, "Canvas")->gameObject();
    tut = rv::scene::BuildHandTutorial(canvas);
    hand = tut->m_objHandTimer->GetComponent<rv::Image>();
    ripple = tut->m_objOnTouchEffect;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  // A hand with no sprite counts as not pressing, and the test for it must come before the
  // dereference.
  bool Pressing() const { return hand->sprite && *hand->sprite == tut->m_spriteOnHold; }
};

TEST(TutorialHand, HalfASecondToThePressThenOneSecondPressedAndOneReleased) {
  Screen s;
  s.tut->gameObject()->SetActive(true);
  EXPECT_FALSE(s.Pressing());
  EXPECT_FALSE(s.ripple->activeSelf());
  // 28 frames are 0.47 s, just short of the press at 0.5 s.
  s.Frames(28);
  EXPECT_FALSE(s.Pressing());
  s.Frames(5);  // 0.55 s: pressing, the ripple shown at its rest size
  EXPECT_TRUE(s.Pressing());
  EXPECT_TRUE(s.ripple->activeSelf());
  EXPECT_LT(s.ripple->transform().localScale().x, 0.75f);
  s.Frames(30);  // halfway through the press
  EXPECT_NEAR(s.ripple->transform().localScale().x, 1.0f, 0.05f);
  s.Frames(25);  // 1.47 s: nearly grown to (1.3, 1.3, 1.05)
  EXPECT_TRUE(s.Pressing());
  EXPECT_GT(s.ripple->transform().localScale().x, 1.25f);
  EXPECT_GT(s.ripple->transform().localScale().z, 1.0f);
  s.Frames(7);  // 1.58 s: released, ripple hidden and back at rest
  EXPECT_FALSE(s.Pressing());
  EXPECT_FALSE(s.ripple->activeSelf());
  EXPECT_EQ(s.ripple->transform().localScale(), HandTutorial::kRippleRestScale);
  s.Frames(52);  // 2.45 s: a whole second released
  EXPECT_FALSE(s.Pressing());
  // 155 frames in all, 2.58 s: past the second press at 2.5 s.
  s.Frames(8);
  EXPECT_TRUE(s.Pressing());
  EXPECT_FLOAT_EQ(s.hand->GetColor().a, 1.f);
}

TEST(TutorialHand, ReactivatingMidHoldRestartsFromTheReleasedPose) {
  Screen s;
  s.tut->gameObject()->SetActive(true);
  // 80 frames are 1.33 s, inside the press from 0.5 s to 1.5 s.
  s.Frames(80);  // pressing, ripple growing
  ASSERT_TRUE(s.Pressing());
  ASSERT_TRUE(s.ripple->activeSelf());
  s.tut->gameObject()->SetActive(false);
  s.Frames(30);
  s.tut->gameObject()->SetActive(true);
  // No frame runs after reactivation, so the released pose must be in place when SetActive
  // returns.
  EXPECT_FALSE(s.Pressing());
  EXPECT_FALSE(s.ripple->activeSelf());
  EXPECT_EQ(s.ripple->transform().localScale(), HandTutorial::kRippleRestScale);
  s.Frames(27);
  EXPECT_FALSE(s.Pressing()) << "the loop starts over with its release step";
  s.Frames(6);
  EXPECT_TRUE(s.Pressing());
}

TEST(TutorialHand, PressAndSlideLoop) {
  rv::Engine engine;
  rv::GameObject* obj = engine.CreateObject("SlideHand");
  auto* sprite = obj->AddComponent<rv::SpriteRenderer>();
  auto* anim = obj->AddComponent<TutorialHandAnimator>();
  anim->m_spriteDown = rv::Sprite::Disc(rv::Color::Hex(0x888888));
  anim->m_spriteUp = rv::Sprite::Disc(rv::Color::White());
  const rv::Vec3 start{10, 20, 0};
  anim->AnimateUpperRight(start);
  EXPECT_TRUE(sprite->sprite == anim->m_spriteDown);
  for (int i = 0; i < 36; ++i) engine.Frame(1.f / 60);  // 0.6 s: up and to the right
  EXPECT_NEAR(obj->transform().position().x, 13.f, 1e-3f);
  EXPECT_NEAR(obj->transform().position().y, 28.f, 1e-3f);
  for (int i = 0; i < 3; ++i) engine.Frame(1.f / 60);
  EXPECT_TRUE(sprite->sprite == anim->m_spriteUp) << "lifted";
  // 87 frames make 1.45 s, 0.05 s into the second slide, so y has risen by less than 1 of its 8
  // units.
  for (int i = 0; i < 48; ++i) engine.Frame(1.f / 60);  // 0.8 s rest, then back to the start
  EXPECT_TRUE(sprite->sprite == anim->m_spriteDown);
  EXPECT_LT(obj->transform().position().y, 21.f);
  obj->SetActive(false);
  const rv::Vec3 at = obj->transform().position();
  for (int i = 0; i < 60; ++i) engine.Frame(1.f / 60);
  EXPECT_EQ(obj->transform().position(), at) << "stops with its object";
}

}  // namespace
