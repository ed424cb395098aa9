/*
 * Drops loose objects onto checker components inside a running Court and checks what each checker
 * reports to the game. StaticBox supplies the surface that carries a checker, Falling the object
 * that meets it. A test then runs enough frames for the real physics to bring the two together.
 * Outcomes are read from the game state, the die counter of mode 4, the bodies and colliders, or
 * the log.
 */
#include <gtest/gtest.h>

#include "basketball/Ball.h"
#include "basketball/DieChecker.h"
#include "basketball/HeadshotChecker.h"
#include "basketball/MissChecker.h"
#include "basketball/ProjectileChecker.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/basketball/BasketballTestSupport.h"

namespace {

using bbtest::Court;
using rv::GameObject;

// Gets a collider but no Rigidbody2D, so it stays where it is put; with `trigger` it reports
// overlaps instead of stopping what falls on it.
GameObject* StaticBox(Court& c, const char* name, rv::Vec2 at, rv::Vec2 size, bool trigger = false) {
  GameObject* o = c.engine.CreateObject(name);
  o->transform().SetPosition({at.x, at.y, 0});
  rv::BoxCollider2DDef d;
  d.size = size;
  d.isTrigger = trigger;
  o->AddComponent<rv::BoxCollider2D>(d);
  return o;
}

GameObject* Falling(Court& c, const char* name, const char* tag, rv::Vec2 at, rv::Vec2 v, bool box = false) {
  GameObject* o = c.engine.CreateObject(name);
  o->SetTag(tag);
  o->transform().SetPosition({at.x, at.y, 0});
  rv::Rigidbody2DDef body;
  body.velocity = v;
  body.gravityScale = 4.f;
  o->AddComponent<rv::Rigidbody2D>(body);
  if (box) {
    rv::BoxCollider2DDef d;
    d.size = {16, 16};
    o->AddComponent<rv::BoxCollider2D>(d);
  } else {
    rv::CircleCollider2DDef d;
    d.radius = 8;
    o->AddComponent<rv::CircleCollider2D>(d);
  }
  return o;
}

TEST(BallCheckers, DieCheckerReportsAMissOnlyForAnUnscoredBall) {
  for (bool scored : {false, true}) {
    Court c(4);
    // The pit's top is at -60 + 5 = -55. At 100 units/s the ball needs at most 0.55 s, 33 frames,
    // so 40 are enough.
    StaticBox(c, "Pit", {-100, -60}, {80, 10})->AddComponent<DieChecker>();
    SBBall* b = c.Release({-100, 0}, {0, -100}, 4.f);
    // Set after Release, because that runs ResetBall on the ball.
    b->m_DidScore = scored;
    c.Frames(40);
    EXPECT_EQ(c.game->m_eState == GAME_STATE::RESULTS, !scored) << scored;
  }
}

TEST(BallCheckers, ProjectileCheckerLandsOnceAndOnlyDuringARun) {
  for (bool runOver : {false, true}) {
    Court c(4);
    if (runOver) c.game->m_eState = GAME_STATE::RESULTS;
    // No box is placed here: the crate comes down on the Court's own floor.
    GameObject* p = Falling(c, "Crate", "Untagged", {-100, 0}, {0, -100}, true);
    p->AddComponent<ProjectileChecker>();
    c.Frames(60);
    auto* box = p->GetComponent<rv::BoxCollider2D>();
    auto* body = p->GetComponent<rv::Rigidbody2D>();
    // Court(4) makes modes[4] the current mode. Its counter must still be 1 after 60 frames, so
    // resting on the floor adds no second landing.
    EXPECT_EQ(c.modes[4]->dies, runOver ? 0 : 1);
    EXPECT_EQ(box->enabled(), runOver) << "it stops colliding after it landed";
    EXPECT_EQ(body->bodyType() == rv::BodyType::Kinematic, !runOver);
  }
}

TEST(BallCheckers, MissCheckerRemovesArrowsAndAHitIsAMiss) {
  for (bool trigger : {false, true}) {
    Court c(4);
    StaticBox(c, "Target", {-100, -20}, {60, 10}, trigger)->AddComponent<MissChecker>();
    GameObject* arrow = Falling(c, "Arrow", "Arrow", {-100, 40}, {0, -120});
    // Same column, speed and gravity as the arrow but 40 higher, so the two circles of radius 8
    // don't meet on the way down.
    GameObject* other = Falling(c, "Pebble", "Untagged", {-100, 80}, {0, -120});
    c.Frames(30);
    EXPECT_FALSE(arrow->activeSelf()) << trigger;
    EXPECT_TRUE(other->activeSelf()) << trigger;
    EXPECT_EQ(c.modes[4]->dies, trigger ? 0 : 1) << "only a hit is a miss";
  }
}

TEST(BallCheckers, HeadshotCheckerLogsEveryEntry) {
  Court c(4);
  StaticBox(c, "Head", {-100, -20}, {60, 10}, true)->AddComponent<HeadshotChecker>();
  Falling(c, "Apple", "Untagged", {-100, 40}, {0, -120});
  c.Frames(30);
  int lines = 0;
  // The comparison adds 0 or 1 per line; level and text must both match.
  for (const auto& l : rv::log::Recent(50)) lines += l.level == rv::log::Level::Error && l.text == "Trigger Enter";
  EXPECT_EQ(lines, 1);
}

TEST(BallCheckers, TheFallingBallCollidesOnlyOnTheWayDownAndCurves) {
  Court c(4);
  GameObject* o = Falling(c, "FallingBall", "Untagged", {-100, -60}, {0, 200});
  auto* ball = o->AddComponent<Ball>();
  auto* col = o->GetComponent<rv::CircleCollider2D>();
  c.Frame();
  EXPECT_FALSE(col->enabled()) << "rising";
  // Long enough for gravity to use up the 200 units/s of upward speed.
  c.Frames(40);
  EXPECT_LT(ball->m_rigidbody->velocity().y, 0.f);
  EXPECT_TRUE(col->enabled()) << "falling";

  ball->Curve();
  const float vx = ball->m_rigidbody->velocity().x;
  c.Frames(6);
  EXPECT_GT(ball->m_rigidbody->velocity().x, vx) << "pushed sideways while curving";
  ball->Reset();
  EXPECT_FALSE(ball->m_isCurve);
  // Two seconds for the ball to come down to the floor.
  c.Frames(120);
  EXPECT_EQ(c.game->m_eState, GAME_STATE::RESULTS) << "landing on the floor is a miss";
}

}  // namespace
