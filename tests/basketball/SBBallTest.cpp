/*
 * Plays shots on a test court and checks what the ball reports. A ball is taken or released,
 * frames run until it scores or lands, and the results are read from the ball, the game, the
 * mode's counters and the effects. On its way through the net the tag goes from empty to
 * "Entrance" to "EXIT", and a score needs the ball to be alive throughout; the first floor contact
 * ends its life and is a miss if it has not scored. The mode position given to Court decides what
 * a basket is worth and whether a miss ends the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "basketball/BallContainer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "scene/basketball/BallPrefabs.h"
#include "tests/basketball/BasketballTestSupport.h"

namespace {

using bbtest::Court;
using rv::GameObject;

// Compares x and y and leaves z out, as play happens in the plane.
void ExpectNear(rv::Vec3 a, rv::Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

// Drops that reach the net: through the middle (clean), onto the front rim and onto the back
// rim and board (both still drop in). Offsets from the middle of the ring, scene units.
constexpr float kFrontRimDrop = -20.f;
// Offsets grow from the thrower towards the board, which is why the front rim is negative and the
// back rim positive.
constexpr float kBackRimDrop = 34.f;

// Starts 50 units above the ring, moving down at 60 units a second with gravity scale 4, so dx
// alone decides what the ball touches.
SBBall* DropAt(Court& c, float dx) { return c.Release(c.RingCentre() + rv::Vec2{dx, 50}, {0, -60}, 4.f); }

// Looks without an object are skipped by the null test, which has to stand before activeSelf.
int CountActive(const std::vector<BallType>& types) {
  int n = 0;
  for (const BallType& t : types) n += t.Obj && t.Obj->activeSelf();
  return n;
}

// ---- what a basket is worth --------------------------------------------------------------

TEST(BallScoring, CleanBasketsAreWorthThreeAndTouchedOnesOneByModePosition) {
  struct Case {
    int mode;
    float dx;  // 0: clean
    int reported;
  } cases[] = {
      {2, 0, 3}, {2, kFrontRimDrop, 1}, {2, kBackRimDrop, 1},  // endless modes
      {4, 0, 3}, {4, kFrontRimDrop, 1},
      {5, 0, 3}, {5, kBackRimDrop, 1},
      {0, 0, 1}, {0, kFrontRimDrop, 1},                        // the level mode counts 1
  };
  for (const Case& k : cases) {
    Court c(k.mode);
    // Under 60 attempts GetValue is random between 0.95 and 1.3, and a rim touch could send the
    // ball out. At 60 it is 1.1.
    c.SetAttempts(60);  // a fixed rebound divisor: the same drop every time
    const int before = c.game->GetScore();
    SBBall* b = k.dx == 0 ? c.Swish() : DropAt(c, k.dx);
    c.RunUntilScoredOrLanded(b);
    ASSERT_TRUE(b->m_DidScore) << "mode " << k.mode << " dx " << k.dx;
    EXPECT_EQ(b->m_tag, "EXIT");
    EXPECT_EQ(b->m_isRingless, k.dx == 0) << "mode " << k.mode << " dx " << k.dx;
    EXPECT_EQ(c.game->m_scoreAdded, k.reported) << "mode " << k.mode << " dx " << k.dx;
    // For the level mode only the reported value is compared, not the running total.
    if (k.mode != 0) {
      EXPECT_EQ(c.game->GetScore(), before + k.reported);
    }
    EXPECT_EQ(c.modes[static_cast<size_t>(k.mode)]->scores, 1) << "one basket, one score hook";
  }
}

TEST(BallScoring, LevelModeBasketsShowTheRinglessBurstAndCameraFlashesEvenAfterARimTouch) {
  for (float dx : {0.f, kFrontRimDrop}) {
    Court c(0);
    c.SetAttempts(60);
    SBBall* b = dx == 0 ? c.Swish() : DropAt(c, dx);
    c.RunUntilScoredOrLanded(b);
    ASSERT_TRUE(b->m_DidScore);
    ParticleShootManager& fx = c.fx();
    // The ringless effects belong to the mode here and not to the shot: the rim drop, which would
    // earn the normal look elsewhere, must show the same burst as the swish.
    EXPECT_TRUE(fx.m_ringlessParticle->gameObject()->activeSelf());
    EXPECT_TRUE(fx.m_ringlessParticle->isPlaying());
    EXPECT_TRUE(fx.m_cameraParticles->gameObject()->activeSelf());
    EXPECT_TRUE(fx.m_objWhiteFlash->activeSelf());
    EXPECT_EQ(c.Playing("camera_shutter"), 1);
    EXPECT_GE(c.Playing("crowd_cheer"), 1);
    EXPECT_FALSE(fx.m_effectScoredPoints->gameObject()->activeSelf()) << "no points text in a level mode";
  }
}

TEST(BallScoring, StepBackBasketsAreWorthWhatTheModeSetAtTheThrow) {
  for (int worth : {1, 2}) {
    for (float dx : {0.f, kFrontRimDrop}) {
      Court c(6);
      c.SetAttempts(60);
      SBBall* b = dx == 0 ? c.Swish() : DropAt(c, dx);
      // Set after the release and before the ball reaches the net, since a basket is valued when
      // it scores. A rim touch does not lower it: worth 2 stays 2, where an endless mode would
      // give 1.
      b->preDefinedScore = worth;
      c.RunUntilScoredOrLanded(b);
      ASSERT_TRUE(b->m_DidScore);
      EXPECT_EQ(c.game->m_scoreAdded, worth);
      EXPECT_EQ(c.fx().m_effectScoredPoints->text, "+" + std::to_string(worth));
    }
  }
}

TEST(BallScoring, PositionsAfterSixScoreNothingButTheShotStillCountsAsScored) {
  Court c(7);
  SBBall* b = c.Swish();
  c.RunUntilScoredOrLanded(b);
  // The flag is set although no mode is told of a score. Without it the landing below would count
  // as a miss and end the game.
  EXPECT_TRUE(b->m_DidScore);
  EXPECT_EQ(c.modes[7]->scores, 0);
  c.RunUntilLanded(b);
  EXPECT_NE(c.game->m_eState, GAME_STATE::RESULTS) << "a scored ball landing is no miss";
}

// ---- the order of the zones ----------------------------------------------------------------

// Real balls under the court's gravity: only one that comes down through the ring scores,
// whatever its speed, and nothing gets into the net from below or out through its side.
TEST(BallZones, OnlyABallComingDownThroughTheRingScores) {
  const float g = BallPhysicsDef{}.gravityScale;
  struct Case {
    const char* what;
    float scale;      // hoop scale
    rv::Vec2 from;    // from the ring's middle
    rv::Vec2 velocity;
    bool scores;
  } cases[] = {
      {"up into the net from below", 130, {0, -90}, {0, 520}, false},
      {"up into the net from below at the level scale", 90, {4, -70}, {0, 480}, false},
      {"rising out of the net at the level scale", 90, {0, -12}, {-120, 420}, false},
      {"in under the front rim", 100, {-70, -40}, {260, 240}, false},
      {"dropped in", 100, {0, 60}, {0, -100}, true},
      {"straight down at 3000 units/s", 100, {0, 80}, {0, -3000}, true},
      {"straight down at 6000 units/s", 90, {0, 150}, {0, -6000}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Court c(4);
    c.hoop().transform().SetLocalScale({k.scale, k.scale, k.scale});
    // The frame lets the colliders take up the new scale before the ball is released, and
    // RingCentre needs the same scale to find the middle of the resized ring.
    c.Frame();
    const rv::Vec2 ring = c.RingCentre(k.scale);
    SBBall* b = c.Release(ring + k.from, k.velocity, g);
    float highest = -1e9f;
    // Stops after 240 frames (4 s) at the latest, so a ball that neither scores nor lands cannot
    // hang the test. At 6000 units a second a ball covers 100 units in one frame, so the fast rows
    // show that a zone is not jumped over.
    for (int i = 0; i < 240 && b->m_IsStillAlive && !b->m_DidScore; ++i) {
      c.Frame();
      highest = std::max(highest, b->transform().position().y);
    }
    EXPECT_EQ(b->m_DidScore, k.scores);
    EXPECT_EQ(c.modes[4]->scores, k.scores ? 1 : 0);
    // Picks the rows that start under the net, at -90 and -70. The row at exactly -40 comes in
    // from the side and the one at -12 starts inside the net, so their height is not limited.
    if (k.from.y < -40) {
      EXPECT_LT(highest, ring.y) << "nothing comes up through the net";
    }
  }
}

TEST(BallZones, ASwishDropsOutOfTheBottomOfTheNetAndScoresOnce) {
  Court c(4);
  const rv::Vec2 ring = c.RingCentre();
  SBBall* b = c.Release(ring + rv::Vec2{0, 60}, {0, -150}, BallPhysicsDef{}.gravityScale);
  c.RunUntilScoredOrLanded(b);
  ASSERT_TRUE(b->m_DidScore);
  EXPECT_TRUE(b->m_isRingless) << "the net does not spoil a swish";
  const int score = c.game->GetScore();
  c.RunUntilLanded(b);
  // The ring is as wide as the path allows, so ending within 20 units of its middle means that the
  // side of the net held the ball.
  EXPECT_NEAR(b->transform().position().x, ring.x, 20.f) << "it dropped out of the bottom, not the side";
  EXPECT_EQ(c.game->GetScore(), score);
  EXPECT_EQ(c.modes[4]->scores, 1);
  EXPECT_NE(c.game->m_eState, GAME_STATE::RESULTS) << "a basket that lands is no miss";
}

// A lost ball is a miss like a floor landing, and its pool slot comes back.
TEST(BallZones, ALostOrStrandedBallIsAMissAndGoesBackToItsPool) {
  struct Case {
    const char* what;
    int mode;
    bool onTheBoard;  // else thrown past the end of the court
  } cases[] = {{"past the end", 4, false}, {"on top of the board", 4, true}, {"past the end, timed", 1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Court c(k.mode);
    bbtest::TimedMode* timed = k.mode == 1 ? &c.timed(1) : nullptr;
    // Raised from its starting value so that the reset to 1 can be seen.
    if (timed) timed->m_scoreIncrementor = 3;
    SBBall* b = nullptr;
    if (k.onTheBoard) {
      const rv::Bounds2D board = c.hoop().m_boardCollider->Bounds();
      // Placed at rest 14 units above the top edge, over the middle of the board, so that it
      // settles there and never reaches the floor.
      b = c.Release({board.center().x, board.max.y + 14}, {0, 0}, BallPhysicsDef{}.gravityScale);
    } else {
      b = c.Release({-50, -68.8f}, {2600, 1400}, BallPhysicsDef{}.gravityScale);
    }
    for (int i = 0; i < 400 && b->m_IsStillAlive; ++i) c.Frame();
    EXPECT_FALSE(b->m_IsStillAlive) << "the shot is over";
    EXPECT_FALSE(b->m_DidScore);
    if (timed) {
      EXPECT_EQ(timed->m_scoreIncrementor, 1) << "the streak is reset as by a floor landing";
    } else {
      EXPECT_EQ(c.game->m_eState, GAME_STATE::RESULTS) << "the miss was reported";
    }
    // Two seconds cover the wait of 1.5 s and the short shrinking after it, at the end of which
    // the ball is deactivated.
    c.Frames(120);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "back in the pool";
  }
}

TEST(BallZones, ADeadBallNeverScores) {
  Court c(4);
  SBBall* b = c.Release(c.RingCentre() + rv::Vec2{0, 60}, {0, -250});
  b->m_IsStillAlive = false;  // as after a floor contact or a pool reset
  c.Frames(30);
  // The ball still falls through the ring, but its tag stops at "Entrance": a dead ball does not
  // go on to "EXIT", and so no score hook runs.
  EXPECT_EQ(b->m_tag, "Entrance");
  EXPECT_FALSE(b->m_DidScore);
  EXPECT_EQ(c.modes[4]->scores, 0);
}

// ---- timed modes: the streak --------------------------------------------------------------

TEST(BallStreak, BasketsInARowAreWorthOneTwoThreeThreeAndAMissResetsOnce) {
  for (int position : {1, 3}) {
    Court c(position);
    bbtest::TimedMode& mode = c.timed(position);
    mode.m_isGameStarted = true;
    std::vector<int> reported;
    for (int i = 0; i < 4; ++i) {
      SBBall* b = c.Swish();
      c.RunUntilScoredOrLanded(b);
      ASSERT_TRUE(b->m_DidScore);
      reported.push_back(c.game->m_scoreAdded);
      c.RunUntilLanded(b);
      b->gameObject()->SetActive(false);  // out of the way of the next ball, as after its fade
    }
    // The value is reported first and raised afterwards, and it stops at 3. Four baskets therefore
    // add 1 + 2 + 3 + 3 = 9, which is the total checked below.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 3})) << "position " << position;
    EXPECT_EQ(mode.m_scoreIncrementor, 3);
    EXPECT_EQ(c.game->GetScore(), 9);

    // A miss: the first floor contact of the unscored ball resets the value; the second does not.
    SBBall* miss = c.Release({-100, -40}, {0, -150}, 4.f);
    c.RunUntilLanded(miss);
    EXPECT_EQ(mode.m_scoreIncrementor, 1);
    // Set to something other than 1, because a second reset would otherwise leave the same number
    // and go unnoticed.
    mode.m_scoreIncrementor = 2;
    for (int i = 0; i < 60 && miss->gameObject()->activeSelf(); ++i) c.Frame();  // bounces on
    EXPECT_EQ(mode.m_scoreIncrementor, 2) << "a second floor contact changes nothing";
    EXPECT_NE(c.game->m_eState, GAME_STATE::RESULTS) << "timed modes never report a miss";

    SBBall* next = c.Swish();
    c.RunUntilScoredOrLanded(next);
    EXPECT_EQ(c.game->m_scoreAdded, 2);
  }
}

TEST(BallStreak, TheBestFollowsOnlyOnceTheClockRunsOrForABuzzerBasket) {
  // The best score follows if the game has started or the timer is at zero or below, and the
  // buzzer cheer needs only the timer. A timer of exactly 0 counts as run out, so the third row
  // gets both although the game has not started.
  struct Case {
    bool started;
    float timer;
    bool bestFollows;
    bool buzzer;
  } cases[] = {{false, 30.f, false, false}, {true, 12.f, true, false}, {false, 0.f, true, true}, {true, -0.2f, true, true}};
  for (const Case& k : cases) {
    Court c(1);
    bbtest::TimedMode& mode = c.timed(1);
    mode.m_isGameStarted = k.started;
    mode.m_timerVal = k.timer;
    mode.m_scoreIncrementor = 2;
    SBBall* b = c.Swish();
    c.RunUntilScoredOrLanded(b);
    ASSERT_TRUE(b->m_DidScore);
    EXPECT_EQ(c.game->m_scoreAdded, 2) << "the current streak value, buzzer or not";
    EXPECT_EQ(mode.GetBestScore(), k.bestFollows ? 2 : 0) << k.started << " " << k.timer;
    const std::string cheer = c.fx().m_effectScoreTag->text;
    if (k.buzzer)
      EXPECT_EQ(cheer, "BUZZER");
    else
      EXPECT_NE(cheer, "BUZZER");
    // The streak goes up from 2 to 3 in all four cases, including a warm-up basket that leaves the
    // best score alone.
    EXPECT_EQ(mode.m_scoreIncrementor, 3);
  }
}

// ---- misses --------------------------------------------------------------------------------

TEST(BallMiss, AnUnscoredBallOnTheFloorIsAMissInTheEndlessLevelAndStepBackModes) {
  for (int position : {0, 2, 4, 5, 6}) {
    Court c(position);
    SBBall* b = c.Release({-100, -40}, {0, -150}, 4.f);
    c.RunUntilLanded(b);
    EXPECT_FALSE(b->m_IsStillAlive);
    EXPECT_EQ(c.game->m_eState, GAME_STATE::RESULTS) << "position " << position;
    EXPECT_EQ(c.modes[static_cast<size_t>(position)]->dies, 1);
  }
  // The same positions again, now with a basket before the landing: the floor contact ends the
  // ball's life but must not call the mode's die hook.
  for (int position : {0, 2, 4, 5, 6}) {
    Court c(position);
    SBBall* b = c.Swish();
    c.RunUntilLanded(b);
    ASSERT_TRUE(b->m_DidScore);
    EXPECT_EQ(c.modes[static_cast<size_t>(position)]->dies, 0) << "scored, then landed: no miss";
  }
}

TEST(BallMiss, ADeadBallFadesOut) {
  Court c(4);
  SBBall* b = c.Swish();
  c.RunUntilLanded(b);
  ASSERT_FALSE(b->m_IsStillAlive);
  // Kept in a local variable so that the shadow can still be checked after the ball has faded,
  // whatever the ball does with its own pointer.
  GameObject* shadow = b->m_fakeShadow;
  ASSERT_NE(shadow, nullptr);
  // Gives 87 frames. With the two steps of 6 below, the checks fall at 87, 93 and 99 frames, so
  // the shrink must start after 1.45 s, be visible at 1.55 s and be over by 1.65 s.
  c.Frames(static_cast<int>(1.45f * 60));
  EXPECT_TRUE(b->gameObject()->activeSelf()) << "waits 1.5 s";
  EXPECT_FLOAT_EQ(b->transform().localScale().x, SBBall::kHeldScale);
  c.Frames(6);  // 1.55 s: shrinking
  EXPECT_LT(b->transform().localScale().x, SBBall::kHeldScale);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  c.Frames(6);  // 1.65 s: gone, with its shadow
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_FALSE(shadow->activeSelf());
}

// ---- contacts ------------------------------------------------------------------------------

TEST(BallContacts, RingAndBoardDivisorsFollowTheStoredAttempts) {
  // The rows test both sides of each limit: 59 is still random, 60 to 89 give 1.1, and from 90 on
  // it is 0.95. The same ball is used throughout, so the stored attempts must be read anew at each
  // call.
  Court c(4);
  struct Case {
    int attempts;
    float divisor;  // 0: random in [0.95, 1.3]
  } cases[] = {{0, 0}, {59, 0}, {60, 1.1f}, {89, 1.1f}, {90, 0.95f}, {400, 0.95f}};
  SBBall* b = c.TakeBall({-100, -40});
  for (const Case& k : cases) {
    c.SetAttempts(k.attempts);
    if (k.divisor > 0) {
      EXPECT_FLOAT_EQ(b->GetValue(), k.divisor) << k.attempts;
      continue;
    }
    std::set<float> seen;
    for (int i = 0; i < 40; ++i) {
      const float v = b->GetValue();
      EXPECT_GE(v, 0.95f);
      EXPECT_LE(v, 1.3f);
      seen.insert(v);
    }
    // A value drawn once and kept would leave a single entry. Asking for more than 30 out of 40
    // leaves room for chance repeats.
    EXPECT_GT(seen.size(), 30u) << "drawn per contact at " << k.attempts;
  }
}

TEST(BallContacts, FloorReboundsAreDividedByTheLooksMaterial) {
  // The same drop with each material: the rebound the solver gives is the same, so the
  // rebounds compare as the inverse divisors.
  auto rebound = [](BallMaterial m) {
    Court c(7);
    // Without gravity the ball hits the floor at 300 units a second and keeps its rebound speed
    // afterwards, so it does not matter in which frame the speed is read.
    SBBall* b = c.Release({-100, 0}, {0, -300}, 0.f);
    // Look 0 is the one in use, so changing its material changes the divisor of this ball.
    b->m_listOfBallTypes[0].Material = m;
    float vy = 0;
    for (int i = 0; i < 120 && b->m_IsStillAlive; ++i) c.Frame();
    vy = b->m_rigidbody->velocity().y;
    return vy;
  };
  const float bouncy = rebound(BallMaterial::BOUNCY);
  const float squishy = rebound(BallMaterial::SQUISHY);
  const float heavy = rebound(BallMaterial::HEAVY);
  // Makes sure there was a real rebound before its speed is used as a divisor below.
  ASSERT_GT(bouncy, 50.f);
  // The divisors are 1.1 for BOUNCY and 2.0 for HEAVY, so the rebounds compare as 1.1 / 2.0 =
  // 0.55.
  EXPECT_NEAR(heavy / bouncy, 1.1f / 2.0f, 1e-3f) << "HEAVY halves the rebound";
  EXPECT_NEAR(squishy / bouncy, 1.1f / 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(SBBall::FloorDivisor(BallMaterial::HEAVY), 2.0f);
}

TEST(BallContacts, SparksAboveOneHundredAndSoundsAboveFortyOfReboundSpeed) {
  // Both limits are strict, so exactly 100 gives a sound but no spark and exactly 40 gives
  // neither. The sign counts as well: a ball still moving down at 300 gives nothing.
  struct Case {
    float vy;
    bool spark, sound;
  } cases[] = {{100.f, false, true}, {100.5f, true, true}, {40.f, false, false}, {40.5f, false, true}, {-300.f, false, false}};
  for (const Case& k : cases) {
    Court c(7);
    SBBall* b = c.Release({-100, 100}, {0, 0}, 0.f);
    c.Frame();
    GameObject* wall = c.engine.CreateObject("Wall");
    // The speed is set by hand and the contact handler is called directly, with no frame between
    // them, so the solver cannot change the value the handler sees.
    b->m_rigidbody->SetVelocity({0, k.vy});
    rv::Collision2D hit;
    hit.gameObject = wall;
    int sparksBefore = 0, sparksAfter = 0;
    // Sparks come from a pool that keeps its objects, so active ones are counted before and after
    // the contact and the difference is compared.
    for (GameObject* s : ZObjectMgr::Instance()->objectContainer[rv::scene::kSparkTemplate]) sparksBefore += s->activeSelf();
    int soundsBefore = 0;
    for (const char* n : {"bounce_1", "bounce_2", "bounce_3", "bounce_4"}) soundsBefore += c.Playing(n);
    b->OnCollisionEnter2D(hit);
    for (GameObject* s : ZObjectMgr::Instance()->objectContainer[rv::scene::kSparkTemplate]) sparksAfter += s->activeSelf();
    int soundsAfter = 0;
    for (const char* n : {"bounce_1", "bounce_2", "bounce_3", "bounce_4"}) soundsAfter += c.Playing(n);
    EXPECT_EQ(sparksAfter - sparksBefore, k.spark ? 1 : 0) << k.vy;
    EXPECT_EQ(soundsAfter - soundsBefore, k.sound ? 1 : 0) << k.vy;
    EXPECT_FALSE(b->m_trail->emitting) << "every contact ends the trail";
  }
}

TEST(BallContacts, AnEmptyBounceListPlaysNothing) {
  Court c(7);
  SBBall* b = c.Release({-100, 0}, {0, -300}, 0.f);
  // Cleared after the release, because ResetBall fills the list again from the selected look.
  b->m_listAudioBall.clear();
  c.RunUntilLanded(b);
  for (const char* n : {"bounce_1", "bounce_2", "bounce_3", "bounce_4"}) EXPECT_EQ(c.Playing(n), 0);
}

// ---- held, charging, thrown ------------------------------------------------------------------

TEST(BallCharge, SquashTimeIsOnePointOneFiveOverSensitivityCappedAtThree) {
  // The time is 1.15 / sensitivity, at most 3 s: 0.5 gives 2.3 s, while 0.2 would give 5.75 s and
  // is cut to 3. A sensitivity of 0 must end at the cap as well and not squash for ever.
  struct Case {
    float sensitivity, seconds;
  } cases[] = {{1.f, 1.15f}, {0.5f, 2.3f}, {2.f, 0.575f}, {0.2f, 3.f}, {1.15f / 3.f, 3.f}, {0.f, 3.f}};
  for (const Case& k : cases) {
    Court c(4);
    SBBall* b = c.TakeBall({-100, -60});
    const float y0 = b->transform().localPosition().y;
    b->AnimateBall(k.sensitivity);
    c.Frame();
    EXPECT_EQ(c.Playing("charge_hum"), 1);
    EXPECT_TRUE(c.fx().m_chargedParticle->gameObject()->activeSelf());
    EXPECT_TRUE(c.fx().m_chargedParticle->isPlaying());
    const int frames = static_cast<int>(std::lround(k.seconds * 60));
    // One frame has already run, so this stops 3 frames before the end, and the 4 frames further
    // down go 1 past it. The slack takes up rounding of the time to whole frames.
    c.Frames(frames - 4);
    EXPECT_GT(b->transform().localScale().y, 20.f + 0.5f) << k.sensitivity << ": still squashing";
    c.Frames(4);
    EXPECT_EQ(b->transform().localScale(), SBBall::kChargeScale) << k.sensitivity;
    // The ball sinks by 4 units while it is squashed. The start height was read before AnimateBall
    // for this reason.
    EXPECT_NEAR(b->transform().localPosition().y, y0 - 4.f, 1e-4f);
    c.Frames(30);
    EXPECT_EQ(b->transform().localScale(), SBBall::kChargeScale) << "stays squashed until the throw";
  }
}

TEST(BallThrow, TheThrowIsOneContinuousForceWithARandomSpin) {
  Court c(4);
  GameObject* hand = c.engine.CreateObject("Hand");
  hand->transform().SetPosition({-80, -50, 0});
  SBBall* b = c.TakeBall({0, 0});
  b->gameObject()->SetParent(hand, false);
  b->AnimateBall(1);
  c.Frames(30);
  // Read after the charge has moved the ball and before the throw detaches it, since leaving the
  // hand must not make it jump.
  const rv::Vec3 world = b->transform().position();
  const rv::Vec2 force{56000, 168000};
  b->ShootBall(force);
  EXPECT_EQ(b->gameObject()->parent(), nullptr) << "detached";
  ExpectNear(b->transform().position(), world);
  EXPECT_TRUE(b->m_trail->emitting);
  EXPECT_EQ(c.Playing("charge_hum"), 0);
  EXPECT_FALSE(c.fx().m_chargedParticle->gameObject()->activeSelf());
  EXPECT_EQ(b->m_rigidbody->bodyType(), rv::BodyType::Dynamic);
  // Frames until the first fixed step has applied the force.
  const double fixed0 = c.engine.time().fixedTime;
  while (c.engine.time().fixedTime == fixed0) c.Frame();
  const float mass = b->m_rigidbody->mass();
  // Speed that gravity adds in one fixed step. It is taken off the expected upward speed, while
  // the sideways speed is simply force × step / mass.
  const float g = CourtPhysicsDef{}.gravity * BallPhysicsDef{}.gravityScale * rv::Time::kFixedDeltaTime;
  EXPECT_NEAR(b->m_rigidbody->velocity().x, force.x * rv::Time::kFixedDeltaTime / mass, 0.5f);
  EXPECT_NEAR(b->m_rigidbody->velocity().y, force.y * rv::Time::kFixedDeltaTime / mass - g, 0.5f);
  // The largest torque acting for one fixed step, divided by the inertia and turned into degrees.
  // The spin may go either way, hence the absolute value, with one per cent of leeway.
  const float maxSpin = 105000.f * rv::Time::kFixedDeltaTime / b->m_rigidbody->inertia() * rv::kRad2Deg;
  EXPECT_LE(std::fabs(b->m_rigidbody->angularVelocity()), maxSpin * 1.01f);
  c.Frames(6);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, SBBall::kHeldScale) << "back to shape in 0.05 s";
}

TEST(BallThrow, SpinsDifferFromThrowToThrow) {
  Court c(4);
  std::set<int> spins;
  for (int i = 0; i < 6; ++i) {
    SBBall* b = c.TakeBall({-100, -40 + 5.f * i});
    b->ShootBall({0, 0});
    c.Frames(3);
    // Cut to whole degrees so that near-equal spins count as one. Five different values out of six
    // throws allow for one chance match.
    spins.insert(static_cast<int>(b->m_rigidbody->angularVelocity()));
    b->gameObject()->SetActive(false);
  }
  EXPECT_GE(spins.size(), 5u);
}

TEST(BallHeld, ResetRestoresTheHeldStateAndTheSelectedLooksSounds) {
  Court c(4);
  // The look is chosen in the game and not on the ball, so ResetBall has to fetch it from there.
  c.game->m_currentItem = 5;
  SBBall* b = c.Release({-100, 0}, {50, 50}, 4.f);
  // These values are the opposite of what a held ball has, so the checks below cannot pass unless
  // ResetBall really restores them.
  b->m_isRingless = false;
  b->m_DidScore = true;
  b->m_tag = "EXIT";
  b->transform().SetLocalEulerAngles({0, 0, 40});
  c.Frames(3);
  b->ResetBall();
  EXPECT_EQ(b->m_activeBall, 5);
  EXPECT_EQ(b->m_rigidbody->bodyType(), rv::BodyType::Kinematic);
  EXPECT_EQ(b->m_rigidbody->velocity(), (rv::Vec2{0, 0}));
  EXPECT_EQ(b->m_rigidbody->angularVelocity(), 0.f);
  EXPECT_EQ(b->transform().localScale(), (rv::Vec3{85, 85, 85}));
  EXPECT_EQ(b->transform().localEulerAngles(), (rv::Vec3{0, 0, 0}));
  EXPECT_FALSE(b->m_trail->emitting);
  EXPECT_FLOAT_EQ(b->m_trail->startWidth, 15.f);
  EXPECT_TRUE(b->m_isRingless);
  EXPECT_FALSE(b->m_DidScore);
  EXPECT_TRUE(b->m_IsStillAlive);
  EXPECT_EQ(b->m_tag, "");
  EXPECT_EQ(b->m_listAudioBall, b->m_listOfBallTypes[5].AudioList);
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(b->m_IsStillAlive) << "deactivation ends the shot";
}

TEST(BallLooks, OneLookIsShownAndEveryPlayingBallTakesANewShadow) {
  Court c(4);
  SBBall* b = c.TakeBall({-100, -60}, 3);
  ASSERT_EQ(b->BallTypeCount(), 49);
  EXPECT_EQ(CountActive(b->m_listOfBallTypes), 1);
  EXPECT_TRUE(b->m_listOfBallTypes[3].Obj->activeSelf());
  GameObject* first = b->m_fakeShadow;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeSelf());
  b->EnableBall(48);
  EXPECT_EQ(CountActive(b->m_listOfBallTypes), 1);
  EXPECT_TRUE(b->m_listOfBallTypes[48].Obj->activeSelf());
  // EnableBall takes another shadow each time it is called, even for a ball that already has one,
  // and does not hide the old one.
  EXPECT_NE(b->m_fakeShadow, first);
  EXPECT_TRUE(first->activeSelf()) << "the previous shadow is left alone";

  // The shadow slides along the floor under the ball.
  const float shadowY = b->m_fakeShadow->transform().position().y;
  EXPECT_FLOAT_EQ(shadowY, CourtPhysicsDef{}.floorTop);
  b->transform().SetPosition({37, 20, 0});
  c.Frame();
  // The shadow copies the ball's x but keeps its own height: with the ball at (37, 20) it stays on
  // the floor.
  EXPECT_FLOAT_EQ(b->m_fakeShadow->transform().position().x, 37.f);
  EXPECT_FLOAT_EQ(b->m_fakeShadow->transform().position().y, shadowY);

  SBBall* prop = rv::scene::BuildPropBall(c.engine, nullptr, {0, 300, 0});
  prop->EnableBall(7);
  EXPECT_EQ(prop->m_fakeShadow, nullptr) << "props take no shadow";
  EXPECT_EQ(CountActive(prop->m_listOfBallTypes), 1);
}

TEST(BallLooks, TheLookListIsCompleteAndDistinct) {
  Court c(4);
  SBBall* b = c.TakeBall({-100, -60});
  std::set<std::string> names;
  int epic = 0, heavy = 0;
  for (const BallType& t : b->m_listOfBallTypes) {
    names.insert(t.ObjName);
    EXPECT_EQ(t.AudioList.size(), 4u) << t.ObjName;
    EXPECT_LE(t.minVolumeRange, t.maxVolumeRange);
    EXPECT_NE(t.Obj, nullptr);
    epic += t.BallRarity == Rarity::EPIC;
    heavy += t.Material == BallMaterial::HEAVY;
  }
  // A set drops duplicates, so 49 entries mean that all 49 looks have different names.
  EXPECT_EQ(names.size(), 49u);
  EXPECT_GT(epic, 0);
  EXPECT_GT(heavy, 0);
}

TEST(BallRack, UpdateBallHidesTheFirstBalls) {
  Court c(1);
  BallContainer* rack = rv::scene::BuildBallRack(c.engine, nullptr, {-150, -80, 0}, 4);
  rack->Initialize(9);
  for (GameObject* g : rack->m_listOfBalls) {
    SBBall* b = g->GetComponent<SBBall>();
    EXPECT_TRUE(b->m_listOfBallTypes[9].Obj->activeSelf());
    EXPECT_EQ(CountActive(b->m_listOfBallTypes), 1);
  }
  auto shown = [&] {
    std::vector<bool> v;
    for (GameObject* g : rack->m_listOfBalls) v.push_back(g->activeSelf());
    return v;
  };
  // The argument is the number of balls to hide from the front of the rack: 0 shows all four and 3
  // leaves the last.
  rack->UpdateBall(0);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
  rack->UpdateBall(3);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
  // Here 5 % 4 = 1. Going down from 3 hidden balls to 1 also shows that UpdateBall brings back
  // balls it hid earlier.
  rack->UpdateBall(5 % 4);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
}

}  // namespace
