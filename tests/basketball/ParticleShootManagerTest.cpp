/*
 * Triggers shot effects directly on the manager of a test court and reads back texts, colours,
 * positions, particles and sounds. The number given to Court is the mode position, which decides
 * whether points are shown at all: position 0 hides them. Effects start at once but end on timers,
 * so the tests step a counted number of frames to land just before and just after each end. The
 * last test instead runs a charging ball and lets the glow follow a published shooter.
 */
#include <gtest/gtest.h>

#include <set>

#include "basketball/StepBackShooter.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextLabel.h"
#include "tests/basketball/BasketballTestSupport.h"

namespace {

using bbtest::Court;
using rv::Vec3;

// Cheers are drawn at random from a table, so the tests ask whether the shown text belongs to the
// right set instead of comparing it with one string.
const std::set<std::string> kNormal = {"NICE!", "GOOD SHOT!", "YAY!", "COOL!", "DUNKO!"};
const std::set<std::string> kSpecial = {"AMAZING!", "SWOOSH!", "ON FIRE!", "SUPERSTAR!", "GREAT!"};
const std::set<std::string> kRingless = {"EPIC!", "ALL NET!", "INSANE", "LEGENDARY!", "MVP!"};

constexpr Vec3 kP{100, 60, 0};

bool Shown(rv::TextLabel* t) { return t->gameObject()->activeSelf(); }

TEST(ShotEffects, IncrementingTextsByScoreAndBuzzer) {
  struct Case {
    int score;
    bool buzzer;
    const char* points;
    // True for a score of 3, with or without the buzzer; otherwise the colour depends on the
    // score, white for 1 and m_colorPlusTwo for 2.
    bool yellow;
    const std::set<std::string>* cheers;
  } cases[] = {
      {1, false, "+1", false, &kNormal},   {2, false, "+2", false, &kNormal}, {3, false, "+3", true, &kRingless},
      {2, true, "+2", false, nullptr},     {3, true, "+3", true, nullptr},
  };
  for (const Case& k : cases) {
    Court c(1);
    ParticleShootManager& fx = c.fx();
    fx.ShowIncrementingParticle(kP, k.score, k.buzzer);
    EXPECT_EQ(fx.m_effectScoredPoints->text, k.points);
    EXPECT_TRUE(Shown(fx.m_effectScoredPoints));
    EXPECT_TRUE(Shown(fx.m_effectScoreTag));
    const rv::Color expected = k.yellow ? ParticleShootManager::kYellow
                                        : (k.score == 1 ? rv::Color::White() : fx.m_colorPlusTwo);
    EXPECT_EQ(fx.m_effectScoredPoints->color, expected) << k.score;
    if (!k.yellow) {
      EXPECT_EQ(fx.m_effectScoreTag->color, expected) << "both texts share the colour";
    }
    if (k.cheers) {
      EXPECT_EQ(k.cheers->count(fx.m_effectScoreTag->text), 1u) << fx.m_effectScoreTag->text;
    } else {
      EXPECT_EQ(fx.m_effectScoreTag->text, "BUZZER");
    }
    // The ringless look flashes; the normal one does not.
    EXPECT_EQ(fx.m_objWhiteFlash->activeSelf(), k.score > 2);
    // The particle system follows the score and not the buzzer: a buzzer basket worth 2 still
    // plays the normal burst, and one worth 3 the ringless burst.
    EXPECT_TRUE((k.score > 2 ? fx.m_ringlessParticle : fx.m_normalParticle)->isPlaying());
  }
}

TEST(ShotEffects, NormalAndRinglessShotsFromTheDispatcher) {
  Court c(4);
  ParticleShootManager& fx = c.fx();
  fx.ShowParticle(ParticleTypeEnum::ShootOut_Normal, kP);
  EXPECT_EQ(fx.m_effectScoredPoints->text, "+1");
  EXPECT_EQ(fx.m_effectScoredPoints->color, rv::Color::White());
  EXPECT_FALSE(fx.m_cameraParticles->gameObject()->activeSelf());
  EXPECT_EQ(c.Playing("camera_shutter"), 0);
  // Two seconds outlast the 1.6 s of the texts, so the ringless checks below cannot pass on
  // leftovers of the normal shot.
  c.Frames(120);

  fx.ShowParticle(ParticleTypeEnum::ShootOut_Ringless, kP);
  EXPECT_EQ(fx.m_effectScoredPoints->text, "+3");
  EXPECT_EQ(fx.m_effectScoredPoints->color, ParticleShootManager::kYellow);
  EXPECT_EQ(fx.m_effectScoreTag->color, ParticleShootManager::kYellow);
  EXPECT_EQ(kRingless.count(fx.m_effectScoreTag->text), 1u);
  EXPECT_TRUE(fx.m_objWhiteFlash->activeSelf());
  EXPECT_TRUE(fx.m_cameraParticles->gameObject()->activeSelf());
  EXPECT_TRUE(fx.m_cameraParticles->isPlaying());
  EXPECT_EQ(c.Playing("camera_shutter"), 1);
  EXPECT_GE(c.Playing("crowd_cheer"), 1);

  fx.ShowParticle(ParticleTypeEnum::ShootOut_Special, kP);
  EXPECT_EQ(fx.m_effectScoredPoints->text, "+2");
  EXPECT_EQ(fx.m_effectScoredPoints->color, ParticleShootManager::kYellow);
  EXPECT_EQ(kSpecial.count(fx.m_effectScoreTag->text), 1u);
  EXPECT_EQ(fx.m_ringlessScale, ParticleShootManager::kSpecialTextScale);
}

TEST(ShotEffects, TextsArePlacedByLookAndRiseWhilePopping) {
  // Start positions are offsets from the basket point, and the rises are added to y. For the
  // normal shot at (100, 60) the points start at (80, 40) and end at y 84, while the cheer starts
  // at (80, 20) and ends at y 66.
  struct Case {
    ParticleTypeEnum kind;
    Vec3 pointsAt, cheerAt;
    float pointsRise, cheerRise;
  } cases[] = {
      {ParticleTypeEnum::ShootOut_Normal, kP - Vec3{20, 20, 0}, kP - Vec3{20, 40, 0}, 44, 46},
      {ParticleTypeEnum::ShootOut_Ringless, kP - Vec3{20, 20, 0}, kP - Vec3{20, 30, 0}, 56, 46},
      {ParticleTypeEnum::ShootOut_Special, kP - Vec3{20, 20, 0}, kP - Vec3{20, 30, 0}, 46, 46},
  };
  for (const Case& k : cases) {
    Court c(4);
    ParticleShootManager& fx = c.fx();
    fx.ShowParticle(k.kind, kP);
    rv::GameObject* points = fx.m_effectScoredPoints->gameObject();
    rv::GameObject* cheer = fx.m_effectScoreTag->gameObject();
    EXPECT_EQ(points->transform().position(), k.pointsAt);
    EXPECT_EQ(cheer->transform().position(), k.cheerAt);
    c.Frames(49);  // 0.8 s and a frame: popped and risen
    EXPECT_NEAR(points->transform().position().y, k.pointsAt.y + k.pointsRise, 1e-3f);
    EXPECT_NEAR(cheer->transform().position().y, k.cheerAt.y + k.cheerRise, 1e-3f);
    // The pop ends at m_ringlessScale for all three kinds, and the special shot changes that field
    // first, so the expected value is read after the call.
    EXPECT_NEAR(points->transform().localScale().x, fx.m_ringlessScale.x, 1e-3f);
  }
}

TEST(ShotEffects, TheTextsDisappearOnePointSixSecondsAfterABasket) {
  Court c(4);
  ParticleShootManager& fx = c.fx();
  fx.ShowIncrementingParticle(kP, 2, false);
  c.Frames(93);  // 1.55 s
  EXPECT_TRUE(Shown(fx.m_effectScoredPoints));
  EXPECT_TRUE(Shown(fx.m_effectScoreTag));
  c.Frames(9);  // 1.7 s
  EXPECT_FALSE(Shown(fx.m_effectScoredPoints));
  EXPECT_FALSE(Shown(fx.m_effectScoreTag));
  EXPECT_EQ(fx.m_effectScoredPoints->gameObject()->transform().localScale(), (Vec3{0, 0, 0}));

  // A basket in the middle of that restarts the texts from where they are.
  fx.ShowIncrementingParticle(kP, 1, false);
  // The second basket comes at frame 80, before the first would hide the texts at about frame 96.
  // The check at frame 140 therefore fails if the earlier hide is still pending, and the texts
  // must last until about frame 176, counted from the second basket.
  c.Frames(80);
  fx.ShowIncrementingParticle(kP, 3, false);
  c.Frames(60);  // 2.3 s after the first of the two
  EXPECT_TRUE(Shown(fx.m_effectScoredPoints));
  EXPECT_EQ(fx.m_effectScoredPoints->text, "+3");
  c.Frames(45);
  EXPECT_FALSE(Shown(fx.m_effectScoredPoints));
}

TEST(ShotEffects, FlashAndCameraBurstEndOnTheirOwn) {
  Court c(4);
  ParticleShootManager& fx = c.fx();
  fx.EnableRinglessParticle(kP, 0, false);
  fx.EnableCameraParticle();
  // The checks close in on both ends: the flash is on at 11 frames (0.18 s) and off at 13 (0.22
  // s), and the burst is on at 118 frames and off at 122, which is either side of 2 s.
  c.Frames(11);
  EXPECT_TRUE(fx.m_objWhiteFlash->activeSelf());
  c.Frames(2);  // 0.22 s
  EXPECT_FALSE(fx.m_objWhiteFlash->activeSelf());
  c.Frames(105);  // 1.97 s
  EXPECT_TRUE(fx.m_cameraParticles->gameObject()->activeSelf());
  EXPECT_EQ(c.Playing("camera_shutter"), 1) << "looped for the whole burst";
  c.Frames(4);  // 2.03 s
  EXPECT_FALSE(fx.m_cameraParticles->gameObject()->activeSelf());
  EXPECT_EQ(c.Playing("camera_shutter"), 0);
  // Once both effects are over the game must be running at normal speed again.
  EXPECT_FLOAT_EQ(c.engine.time().timeScale, 1.f);
}

TEST(ShotEffects, LevelModesShowNoRinglessTextOnlyBurstFlashAndShake) {
  Court c(0);
  ParticleShootManager& fx = c.fx();
  fx.EnableRinglessParticle(kP, 0, false);
  EXPECT_FALSE(Shown(fx.m_effectScoredPoints));
  EXPECT_FALSE(Shown(fx.m_effectScoreTag));
  EXPECT_TRUE(fx.m_ringlessParticle->isPlaying());
  EXPECT_TRUE(fx.m_objWhiteFlash->activeSelf());

  // The normal look keeps only its cheer.
  fx.EnableNormalShootoutParticle(kP, 2, false);
  EXPECT_FALSE(Shown(fx.m_effectScoredPoints));
  EXPECT_TRUE(Shown(fx.m_effectScoreTag));
  EXPECT_EQ(kNormal.count(fx.m_effectScoreTag->text), 1u);
}

TEST(ShotEffects, KindsWithoutASystemDoNothing) {
  Court c(4);
  ParticleShootManager& fx = c.fx();
  fx.ShowParticle(ParticleTypeEnum::ShootOut_RingShot, kP);
  fx.ShowParticle(ParticleTypeEnum::ShootOut_BoardShot, kP);
  EXPECT_FALSE(Shown(fx.m_effectScoredPoints));
  EXPECT_FALSE(fx.m_objWhiteFlash->activeSelf());
  fx.DisableParticle(ParticleTypeEnum::ShootOut_BoardShot);
  fx.DisableParticle(ParticleTypeEnum::ShootOut_RingShot);
  // The lookup gives null for such a kind, so a caller has to test the pointer before using it.
  EXPECT_EQ(fx.SystemOf(ParticleTypeEnum::ShootOut_RingShot), nullptr);

  fx.ShowParticle(ParticleTypeEnum::Ground_Charge, kP);
  EXPECT_TRUE(fx.m_chargedParticle->isPlaying());
  EXPECT_EQ(fx.m_chargedParticle->gameObject()->transform().position(), kP);
  fx.DisableParticle(ParticleTypeEnum::Ground_Charge);
  EXPECT_FALSE(fx.m_chargedParticle->gameObject()->activeSelf());
  fx.ShowParticle(ParticleTypeEnum::Classic_Particle, kP);
  EXPECT_TRUE(fx.m_classicParticle->isPlaying());
}

TEST(ShotEffects, CheerTablesAndTheEmptyStates) {
  Court c(4);
  ParticleShootManager& fx = c.fx();
  std::set<std::string> seen;
  // With even odds among five strings, the chance of missing one in 200 draws is below 1e-18.
  // Comparing whole sets also catches a string that does not belong to the table.
  for (int i = 0; i < 200; ++i) seen.insert(fx.GetTag(3));
  EXPECT_EQ(seen, kRingless);
  seen.clear();
  for (int i = 0; i < 200; ++i) seen.insert(fx.GetTag(2));
  EXPECT_EQ(seen, kSpecial);
  EXPECT_EQ(fx.GetTag(4), "BUZZER");
  EXPECT_EQ(fx.GetTag(0), "");
  EXPECT_EQ(fx.GetTag(5), "");
  EXPECT_EQ(fx.GetTag(-1), "");
}

// Stands in for a mode that steps back between throws. It is a component so that it can sit on the
// spot object, and the test changes its two pointers directly; neither is owned here.
struct Shooter : rv::Component, StepBackShooter {
  SBBall* ball = nullptr;
  rv::GameObject* spot = nullptr;
  SBBall* HeldBall() const override { return ball; }
  rv::GameObject* SpawnPoint() const override { return spot; }
};

TEST(ShotEffects, TheChargeGlowFollowsTheSteppingBackShooter) {
  Court c(6);
  rv::GameObject* spot = c.engine.CreateObject("StepBackSpot");
  spot->transform().SetPosition({-40, -68, 0});
  auto* shooter = spot->AddComponent<Shooter>();
  shooter->spot = spot;
  StepBackShooter::Publish(shooter);
  shooter->ball = c.TakeBall({-40, -68});
  shooter->ball->AnimateBall(1);
  rv::GameObject* glow = c.fx().m_chargedParticle->gameObject();
  for (float x : {-50.f, -75.f, -99.f}) {
    spot->transform().SetPosition({x, -68, 0});
    c.Frame();
    // The glow keeps the x of the spawn point and sits 5 units below it: -68 - 5 = -73.
    EXPECT_EQ(glow->transform().position(), (Vec3{x, -73, 0}));
  }
  shooter->ball = nullptr;  // thrown: the glow stays where it was
  spot->transform().SetPosition({-20, -68, 0});
  c.Frame();
  EXPECT_EQ(glow->transform().position(), (Vec3{-99, -73, 0}));
  // Publish is called on the class and not on this court, so the pointer is withdrawn while the
  // shooter still exists and later tests do not find it.
  StepBackShooter::Publish(nullptr);
}

}  // namespace
