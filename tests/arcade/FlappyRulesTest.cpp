#include <gtest/gtest.h>

#include <array>

#include "arcade/Block.h"
#include "arcade/FCCharacterChecker.h"
#include "arcade/FDGamesceneFlappy.h"
#include "arcade/FlightProfile.h"
#include "arcade/ParallaxBg.h"

// Code 0 leaves it to the draw (above 70: large steps; 41-70 and 0-40: medium), 1 counts as 2.
TEST(FlappyRules, DifficultyCodesByDraw) {
  struct Case {
    int code, draw, want;
  } cases[] = {{0, 71, 3}, {0, 99, 3}, {0, 70, 2}, {0, 41, 2}, {0, 40, 2}, {0, 0, 2},
               {1, 99, 2}, {2, 0, 2},  {3, 0, 3},  {4, 50, 4}, {7, 80, 7}};
  for (const Case& c : cases) EXPECT_EQ(FDGamesceneFlappy::ResolveCode(c.code, c.draw), c.want) << c.code << " " << c.draw;
}

// The gap by ordinal and the player's best: newcomers get wider gaps on the first poles.
TEST(FlappyRules, GapByOrdinalAndBest) {
  struct Case {
    int n, best;
    float want;
  } cases[] = {{1, 0, 0.24f},  {5, 4, 0.24f},  {6, 4, 0.21f},  {10, 9, 0.21f}, {11, 9, 0.20f}, {19, 0, 0.20f},
               {20, 0, 0.19f}, {1, 5, 0.21f},  {1, 10, 0.21f}, {9, 10, 0.21f}, {10, 10, 0.20f}, {19, 10, 0.20f},
               {20, 10, 0.19f}, {45, 50, 0.19f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FDGamesceneFlappy::GapFor(c.n, c.best), c.want) << c.n << " " << c.best;
}

// With five colours: a step every five points, the spotlight from the fourth step (score 15),
// the last colour from 20 on.
TEST(FlappyRules, LightStepsEveryFivePoints) {
  struct Case {
    int score, want;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {14, 2}, {15, 3}, {19, 3}, {20, 4}, {99, 4}};
  for (const Case& c : cases) EXPECT_EQ(FDGamesceneFlappy::LightStepFor(c.score, 5), c.want) << c.score;
  EXPECT_EQ(FDGamesceneFlappy::LightStepFor(30, 1), 0);
  EXPECT_GE(FDGamesceneFlappy::LightStepFor(15, 5), 5 - 2) << "the spotlight comes on at 15";
}

TEST(FlappyRules, ExclamationByDraw) {
  struct Case {
    int draw;
    const char* want;
  } cases[] = {{100 - 1, "Ouch"}, {81, "Ouch"}, {80, "Woops"}, {61, "Woops"}, {60, "Oh!"},
               {41, "Oh!"},       {40, "Noo!"}, {21, "Noo!"},  {20, "Waaa"},  {0, "Waaa"}};
  for (const Case& c : cases) EXPECT_STREQ(FDGamesceneFlappy::ExclamationFor(c.draw), c.want) << c.draw;
}

// Upright is a tilt of less than 10 degrees either way: the angle comes back in [0, 360), so
// 355 is 5 degrees back and lands too.
TEST(FlappyRules, UprightEitherWay) {
  for (float a : {0.f, 5.f, 9.9f, 355.f, 350.1f, 360.f, -5.f, 725.f}) EXPECT_TRUE(FCCharacterChecker::IsUpright(a)) << a;
  for (float a : {10.f, 350.f, 90.f, 180.f, 270.f, -10.f, 200.f}) EXPECT_FALSE(FCCharacterChecker::IsUpright(a)) << a;
}

TEST(FlappyRules, HouseColoursBy59_31_10) {
  std::array<int, 3> counts{};
  for (int r = 0; r < 100; ++r) ++counts[static_cast<size_t>(Block::HouseMaterialFor(r))];
  EXPECT_EQ(counts[0], 59);
  EXPECT_EQ(counts[1], 31);
  EXPECT_EQ(counts[2], 10);
}

TEST(FlappyRules, RemapAndProfiles) {
  EXPECT_FLOAT_EQ(ParallaxBg::remapValue(5, 0, 10, 100, 200), 150.f);
  EXPECT_FLOAT_EQ(ParallaxBg::remapValue(-1, 0, 2, 10, 20), 5.f);
  const FlightProfile& ten = FlightProfiles::Of(10);
  EXPECT_GT(ten.forwardSpeed, 114.f) << "the float just above 114";
  EXPECT_LT(ten.forwardSpeed, 114.0001f);
  EXPECT_FALSE(ten.turns) << "profile 10 keeps the look's flip";
  EXPECT_FALSE(FlightProfiles::Of(3).turns);
  for (int p : {0, 1, 2, 4}) EXPECT_TRUE(FlightProfiles::Of(p).turns) << p;
  EXPECT_EQ(FlightProfiles::Of(7).flap, FlightProfile::FlapVelocity::Unchanged);
  // Profile 2's 90 pulls with 90 × 9.81 units/s² in a world of 100 units/s².
  EXPECT_FLOAT_EQ(FlightProfiles::BodyGravityScale(FlightProfiles::Of(2), 100.f), 90.f * 9.81f / 100.f);
}
