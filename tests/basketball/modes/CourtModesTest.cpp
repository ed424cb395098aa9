#include <gtest/gtest.h>

#include "basketball/BoardManager.h"
#include "basketball/PhysicalSetup.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "basketball/modes/FDFullCourt.h"
#include "basketball/modes/FDHalfCourt.h"
#include "basketball/modes/FDStepBack.h"
#include "basketball/modes/TimedShootOut.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "scene/basketball/modes/ModeLayout.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {

using modetest::ModeGame;

// The horizontal launch speed a throw gets: force × fixed step ÷ mass (no drag, no x force).
float LaunchSpeedX(ModeGame& g, int holdFrames) {
  SBBall* b = g.Throw(holdFrames);
  EXPECT_NE(b, nullptr);
  if (!b) return 0.f;
  g.Frame();  // the physics step that applies the force
  return b->m_rigidbody->velocity().x;
}

TEST(CourtModes, ThrowForcePerSecondOfHold) {
  struct Case {
    int position;
    float forceX;  // per second of hold
  };
  const Case cases[] = {
      {1, TimedShootOut::kForcePerSecond.x},  {3, TimedShootOut::kForcePerSecond.x},
      {4, FDHalfCourt::kForcePerSecond.x},    {5, FDFullCourt::kForcePerSecond.x},
      {6, FDStepBack::kForcePerSecond.x},     {7, FDAccuracyCourt::kForcePerSecond.x},
  };
  const float mass = BallPhysicsDef{}.mass;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ModeGame g(c.position);
    if (auto* s = g.As<FDStepBack>()) g.engine.tweens().CancelAll(s->m_spawnPoint);
    // Half a second: e.g. (30000, 75000) from the half court.
    EXPECT_NEAR(LaunchSpeedX(g, 30), 0.5f * c.forceX * rv::Time::kFixedDeltaTime / mass, 1e-3f);
  }
}

TEST(CourtModes, StepBackBasketWorthTwoOnlyBeyondTheLine) {
  struct Case {
    float spotX;
    int worth;
  };
  const Case cases[] = {{-80.5f, 2}, {-80.f, 1}, {-50.f, 1}, {-110.f, 2}};
  ModeGame g(6);
  auto* m = g.As<FDStepBack>();
  ASSERT_NE(m, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spotX);
    m->m_spawnPoint->transform().SetLocalPosition({c.spotX, rv::scene::modes::kFloorY, 0});
    g.engine.tweens().CancelAll(m->m_spawnPoint);
    m->GetNewBall();
    m->m_eState = FDZaviraEnum::IDLE;
    SBBall* b = g.Throw(10);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->preDefinedScore, c.worth);
    EXPECT_EQ(m->m_eState, FDZaviraEnum::SHOOT);
  }
}

TEST(CourtModes, StepBackGlidesAndPlacesTheNextBallASecondAfterABasket) {
  ModeGame g(6);
  auto* m = g.As<FDStepBack>();
  const float rest = m->spawnPointOrigPos.x;
  float lowest = rest;
  for (int i = 0; i < 130; ++i) {
    g.Frame();
    lowest = std::min(lowest, m->m_spawnPoint->transform().localPosition().x);
    // The held ball rides with the shooter (placed before the frame's glide step).
    EXPECT_NEAR(m->m_curBall->transform().position().x, m->m_spawnPoint->transform().position().x, 1.f);
  }
  EXPECT_NEAR(lowest, rest - FDStepBack::kGlideBack, 0.5f);

  SBBall* b = g.Shoot();
  ASSERT_TRUE(b->m_DidScore);
  EXPECT_EQ(m->m_curBall, nullptr);
  g.Run(0.9);
  EXPECT_EQ(m->m_curBall, nullptr);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  g.Run(0.2);
  ASSERT_NE(m->m_curBall, nullptr);
  EXPECT_EQ(m->m_eState, FDZaviraEnum::IDLE);
  // The pool was reset: the ball that scored is gone (unless it is the new one).
  if (m->m_curBall != b) {
    EXPECT_FALSE(b->gameObject()->activeSelf());
  }
  EXPECT_EQ(g.engine.prefs().GetInt(m->AttemptsKey(), -1), 0);
}

// The score display starts at the first release of a run only.
TEST(CourtModes, GameStartOnTheFirstReleaseOnly) {
  for (int position : {4, 5, 6, 7}) {
    SCOPED_TRACE(position);
    ModeGame g(position, [](rv::PrefStore& p) {
      for (const char* n : {"HALF COURT", "FULL COURT", "STEP BACK", "ACCURACY"}) p.SetInt(std::string("Score_") + n, 12);
    });
    EXPECT_EQ(g.game->GetScore(), 12);
    SBBall* b = g.Shoot();
    ASSERT_TRUE(b->m_DidScore);
    const int afterBasket = g.game->GetScore();
    EXPECT_GE(afterBasket, 1);
    EXPECT_LE(afterBasket, 3);
    EXPECT_EQ(g.game->m_textLevel->text, "SCORE");
    g.Run(1.2);
    g.Throw(5);  // a second release leaves the score alone
    EXPECT_EQ(g.game->GetScore(), afterBasket);
  }
}

// A swish thrown from the spot (at a hold the checker saw swish) is worth 3 in the endless
// court modes, and the next ball is there at once.
TEST(CourtModes, ASwishFromTheSpotIsWorthThreeWithANewBallAtOnce) {
  for (int position : {4, 5}) {
    SCOPED_TRACE(position);
    ModeGame g(position);
    const std::optional<int> hold = g.SwishHold();
    ASSERT_TRUE(hold) << "no swish hold in shot_windows";
    SBBall* b = g.ShootWith(*hold);
    ASSERT_TRUE(b->m_DidScore);
    EXPECT_TRUE(b->m_isRingless);
    EXPECT_EQ(g.game->GetScore(), 3);
    auto* m = g.As<CourtShotMode>();
    ASSERT_NE(m->m_curBall, nullptr);
    EXPECT_NE(m->m_curBall, b);
  }
}

// After position 6 the ball reports nothing: the accuracy court reports its own ball.
TEST(CourtModes, AccuracyCourtBasketGivesACoinAndAMissEndsTheRun) {
  ModeGame g(7);
  auto* m = g.As<FDAccuracyCourt>();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(g.game->GetCurrentMode(), 7);
  EXPECT_FALSE(BoardManager::Instance()->gameObject()->activeSelf());  // the shared hoop is hidden
  const int coins = g.game->GetCurrentCoins();
  SBBall* b = g.Shoot();
  ASSERT_TRUE(b->m_DidScore);
  g.Frame();
  // GameScene::Score adds one coin and the mode one more.
  EXPECT_EQ(g.game->GetCurrentCoins(), coins + 2);
  EXPECT_EQ(g.game->GetScore(), b->m_isRingless ? 3 : 1);
  ASSERT_NE(m->m_curBall, nullptr);
  EXPECT_NE(m->m_curBall, b->gameObject());

  g.Run(0.5);
  SBBall* miss = g.Throw(8);
  for (int i = 0; i < 300 && miss->m_IsStillAlive; ++i) g.Frame();
  g.Frame();
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);

  g.game->ChangeMode(false);
  EXPECT_TRUE(BoardManager::Instance()->gameObject()->activeSelf());
}

}  // namespace
