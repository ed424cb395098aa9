// The crowd and arrow games' pieces on the engine's real Box2D world, in play units under a
// play root scaled 100 to the world, reporting to a real mini-game keeper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextLabel.h"
#include "foundation/ZObjectMgr.h"
#include "minigames/MiniGameKeeper.h"
#include "minigames/crowd/Bird.h"
#include "minigames/crowd/BirdChecker.h"
#include "minigames/crowd/CrowdChants.h"
#include "minigames/crowd/KpCharacter.h"
#include "minigames/crowd/KpEnemy.h"

namespace {

constexpr float kPlayScale = 100.f;  // world units per play unit

// The test's world: an engine, a keeper bound to that engine's prefs, and a play root. Members are
// destroyed in reverse order, so the engine must stay declared first to outlive the keeper that
// was bound to its prefs.
struct CrowdFixture {
  rv::Engine engine;
  MiniGameKeeper keeper;
  rv::GameObject* root = nullptr;

  // The level is set on a keeper that is already bound, and the second bind with the same
  // arguments comes after it. Tests that need a level pass it here, before any bird or runner
  // exists.
  explicit CrowdFixture(int32_t variant = 0, int32_t level = 0) {
    keeper.Bind(engine.prefs(), {"crowdtest", variant, "", true});
    keeper.SetLevel(level);
    keeper.Bind(engine.prefs(), {"crowdtest", variant, "", true});
    root = engine.CreateObject("PlayRoot");
    root->transform().SetLocalScale({kPlayScale, kPlayScale, 1});
    // Gravity is given in world units, so it carries the play scale: 30 play units/s² become 3000.
    // Without the factor things would fall a hundred times too slowly next to positions set under
    // the root.
    engine.physics().SetGravity({0, -30.f * kPlayScale});
  }

  // The parent is the scaled root, so `at` is in play units, while velocities read back from the
  // body are in world units. With a gravity of 0 the object moves only by the velocity its
  // component gives it.
  rv::GameObject* Body(const std::string& name, rv::Vec2 at, float gravity) {
    rv::GameObject* o = engine.CreateObject(name, root);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    rv::Rigidbody2DDef d;
    d.gravityScale = gravity;
    o->AddComponent<rv::Rigidbody2D>(d);
    return o;
  }
  // A positive direction runs to the left: direction 1 gives a negative x velocity. The box is one
  // unit square, so a runner at y -3 has its top at -2.5 and reaches half a unit to each side.
  KpEnemy* Runner(rv::Vec2 at, float direction, int32_t variant = 0) {
    rv::GameObject* o = Body("Runner", at, 0.f);
    o->SetTag("Enemy");
    rv::BoxCollider2DDef box;
    box.size = {1.f, 1.f};
    o->AddComponent<rv::BoxCollider2D>(box);
    auto* e = o->AddComponent<KpEnemy>();
    e->m_report = &keeper;
    e->m_moveDirection = direction;
    e->m_currentMode = variant;
    return e;
  }
  // The circle's radius is 0.2, so the bird still touches a runner's box when their centres are up
  // to 0.7 apart in x.
  KpCharacter* Crowdbird(rv::Vec2 at, int32_t variant = 0) {
    rv::GameObject* o = Body("Crowdbird", at, 0.f);
    rv::CircleCollider2DDef c;
    c.radius = 0.2f;
    o->AddComponent<rv::CircleCollider2D>(c);
    auto* b = o->AddComponent<KpCharacter>();
    b->m_report = &keeper;
    b->m_currentMode = variant;
    return b;
  }
  // Steps are a fixed 1/60 s, so frame counts in the tests convert to time: 60 frames are one
  // second and 20 are a third.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
};

TEST(KpCharacter, ASwoopJustBehindALeftRunnersHeadScoresTwo) {
  struct Case {
    float runnerDirection;
    float birdOffset;  // play units from the runner's x
    int32_t points;
  };
  // With direction 1 the runner's back is on the +x side: offsets from -0.04 to 0.4 are seen to
  // earn 2, while -0.1 and 0.6 earn 1. Direction -1 mirrors this, so -0.4 earns 2 and +0.4 only 1.
  const Case cases[] = {
      {1.f, 0.4f, 2},  {1.f, 0.6f, 1},  {1.f, -0.04f, 2}, {1.f, -0.1f, 1},
      {-1.f, -0.4f, 2}, {-1.f, 0.4f, 1}, {-1.f, -0.6f, 1},
  };
  for (const Case& c : cases) {
    CrowdFixture f;
    KpEnemy* runner = f.Runner({0.f, -3.f}, c.runnerDirection);
    // A standing runner keeps the offset exact for the whole dive; at its own speed it would shift
    // under the bird and blur the edges of the table.
    runner->m_moveSpeed = 0.f;
    KpCharacter* bird = f.Crowdbird({c.birdOffset, -1.f});
    f.Frames(1);
    bird->Swoop();
    f.Frames(20);
    SCOPED_TRACE(testing::Message() << "direction " << c.runnerDirection << " offset " << c.birdOffset);
    EXPECT_EQ(f.keeper.GetScore(), c.points);
    // The hit itself turns the dive into a climb, so this state also shows that the contact was
    // handled.
    EXPECT_EQ(bird->m_currentState, KPCHAR_STATES::SWOOPUP);
  }
}

TEST(KpCharacter, ContactsOnceTheRunIsOverScoreNothing) {
  CrowdFixture f;
  KpEnemy* runner = f.Runner({0.f, -3.f}, 1.f);
  runner->m_moveSpeed = 0.f;
  // An offset of 0.2 lies inside the two-point range of the scoring test, so a score of 0 can only
  // come from the run being over.
  KpCharacter* bird = f.Crowdbird({0.2f, -1.f});
  f.Frames(1);
  f.keeper.Die();
  bird->Swoop();
  f.Frames(20);
  EXPECT_EQ(f.keeper.GetScore(), 0);
  // The late contact does not start the climb either: the bird is still in its dive.
  EXPECT_EQ(bird->m_currentState, KPCHAR_STATES::SWOOP);
}

TEST(KpCharacter, AClimbEndsAtItsHeightAndRunsOnFromLevelFour) {
  for (int32_t level : {3, 4}) {
    CrowdFixture f(0, level);
    KpCharacter* bird = f.Crowdbird({0.f, 0.f});
    f.Frames(1);
    bird->SwoopUpReset();
    // RUN is requested at both levels. At level 3 the climb ends in RUNSTRAIGHT instead, at level
    // 4 the request is honoured.
    bird->m_nextState = KPCHAR_STATES::RUN;
    // The loop stops on the first frame after the climb, before the next state can move the bird
    // far. At 22 units/s the height of 4 takes about 11 frames, and one frame covers 0.37, hence
    // the upper bound of 4.5 below.
    for (int i = 0; i < 60 && bird->m_currentState == KPCHAR_STATES::SWOOPUP; ++i) f.Frames(1);
    SCOPED_TRACE(level);
    EXPECT_EQ(bird->m_currentState, level >= 4 ? KPCHAR_STATES::RUN : KPCHAR_STATES::RUNSTRAIGHT);
    EXPECT_GT(bird->transform().localPosition().y, 4.f);  // 22 units/s up to 4
    EXPECT_LT(bird->transform().localPosition().y, 4.5f);
  }
}

TEST(KpCharacter, APoopRunPicksAHeightByLevelAndStopsThere) {
  struct Case {
    int32_t level;
    float top;
  };
  // The levels sit on both sides of two steps: 5 to 6 raises the top from 7 to 8, and 25 to 26
  // raises it from 9 to 10.
  for (const Case c : {Case{5, 7.f}, Case{6, 8.f}, Case{25, 9.f}, Case{26, 10.f}}) {
    CrowdFixture f(0, c.level);
    KpCharacter* bird = f.Crowdbird({0.f, 2.f});
    f.Frames(1);
    // Starts below the lowest height allowed, -1, so the first draw always replaces it.
    float highest = -100.f;
    for (int i = 0; i < 300; ++i) {
      bird->PoopRun(KpCharacter::kAnyHeight);
      EXPECT_GE(bird->m_targetVertical, -1.f);
      EXPECT_LE(bird->m_targetVertical, c.top);
      highest = std::max(highest, bird->m_targetVertical);
    }
    // The bounds in the loop would also hold for a range that is too small; this shows that the
    // top is really used. If draws are spread evenly, 300 of them miss the top half unit of an
    // 11-unit range about once in a million runs.
    EXPECT_GT(highest, c.top - 0.5f) << "level " << c.level;
  }
  CrowdFixture f;
  KpCharacter* bird = f.Crowdbird({0.f, 0.f});
  f.Frames(1);
  // A given height is taken as it is instead of being drawn. The bird must then halt there with no
  // vertical speed left, not swing around the target.
  bird->PoopRun(3.f);
  f.Frames(40);
  EXPECT_EQ(bird->m_moveDirectionVertical, 0.f);
  EXPECT_NEAR(bird->transform().localPosition().y, 3.f, 0.3f);
  EXPECT_NEAR(bird->gameObject()->GetComponent<rv::Rigidbody2D>()->velocity().y, 0.f, 1e-3f);
}

TEST(KpCharacter, TheRunTurnsAtTheEdgeAndVariantOneSetsItsPassOnce) {
  CrowdFixture f(1);
  f.keeper.Play();
  // The start is 0.1 short of the edge at -5.6. At 5 units/s a frame covers 0.083, so the bird is
  // past it after two frames and the other eight show that the turn holds.
  KpCharacter* bird = f.Crowdbird({-5.5f, 3.f}, 1);
  f.Frames(1);
  bird->Run(1.f);
  f.Frames(10);  // 5 units/s to the left: past -5.6
  // Run was called with 1, which heads left; the edge has flipped it to -1, which heads right.
  EXPECT_EQ(bird->m_moveDirection, -1.f);
  EXPECT_TRUE(bird->m_hasSpawned);
  EXPECT_EQ(bird->m_currentState, KPCHAR_STATES::RUNSTRAIGHT);
  EXPECT_GT(bird->transform().localScale().x, 0.f);  // heading right
}

TEST(KpCharacter, DeathStopsTheBirdUntilResetAndADieTagLosesTheRun) {
  for (int32_t variant : {0, 1}) {
    CrowdFixture f(variant);
    f.keeper.Play();
    KpCharacter* bird = f.Crowdbird({0.f, 0.f}, variant);
    auto* animator = f.engine.CreateObject("Wings", bird->gameObject())->AddComponent<rv::TextLabel>();
    animator->SetEnabled(false);
    // Only the enabled flag of the animator is checked, so a text label is enough. It starts
    // disabled, which makes a death that switches it on visible.
    bird->m_animator = animator;
    f.Frames(1);
    rv::BoxCollider2DDef floor;
    floor.size = {20.f, 1.f};
    rv::GameObject* ground = f.engine.CreateObject("Ground", f.root);
    ground->SetTag("Die");
    // The floor's top is at -1.5 and the bird's underside at -0.2, so the dive has 1.3 units to
    // cover in the ten frames below.
    ground->transform().SetLocalPosition({0.f, -2.f, 0});
    ground->AddComponent<rv::BoxCollider2D>(floor);
    bird->Swoop();
    f.Frames(10);
    // Touching the tagged floor ends the run through the keeper. The bird's own Die is called
    // separately after this.
    EXPECT_TRUE(f.keeper.IsResults());
    bird->Die();
    SCOPED_TRACE(variant);
    EXPECT_EQ(bird->m_currentState, KPCHAR_STATES::DIE);
    // A kinematic body without its collider is no longer moved by gravity or pushes, and it makes
    // no further contacts while the death plays.
    EXPECT_EQ(bird->gameObject()->GetComponent<rv::Rigidbody2D>()->bodyType(), rv::BodyType::Kinematic);
    EXPECT_FALSE(bird->gameObject()->GetComponent<rv::CircleCollider2D>()->enabled());
    EXPECT_EQ(animator->enabled(), variant == 0);  // variants 0 and 2 play the death
    // A dead bird ignores the swoop; only Reset brings it back.
    bird->Swoop();
    EXPECT_EQ(bird->m_currentState, KPCHAR_STATES::DIE);
    bird->Reset();
    // Reset has to undo each change Die made to the body, collider and animator, and it sends the
    // bird to a height of 3.
    EXPECT_EQ(bird->m_currentState, KPCHAR_STATES::POOPRUN);
    EXPECT_EQ(bird->m_targetVertical, 3.f);
    EXPECT_EQ(bird->gameObject()->GetComponent<rv::Rigidbody2D>()->bodyType(), rv::BodyType::Dynamic);
    EXPECT_TRUE(bird->gameObject()->GetComponent<rv::CircleCollider2D>()->enabled());
    EXPECT_FALSE(animator->enabled());
  }
}

TEST(KpEnemy, AnEscapeLosesInVariantsUpToThreeAndLaterVariantsTurn) {
  struct Case {
    int32_t variant;
    float x;
    bool lost;
    float directionAfter;
  };
  // In variants 0, 2 and 3 a runner is lost by 6.7 from the centre on either side, while 6.0 is
  // still in play. Variant 4 turns it round earlier, between 5.5 and 5.65, so it never gets far
  // enough to lose the run.
  const Case cases[] = {
      {0, -6.0f, false, 1.f}, {0, -6.7f, true, 1.f}, {3, -6.7f, true, 1.f},
      {4, -5.65f, false, -1.f}, {4, -5.5f, false, 1.f}, {2, 6.7f, true, -1.f},
  };
  for (const Case& c : cases) {
    CrowdFixture f(c.variant);
    f.keeper.Play();
    // The direction points outwards on either side, since 1 heads left and -1 heads right. With no
    // speed, the starting x alone decides the outcome.
    KpEnemy* runner = f.Runner({c.x, -3.f}, c.x < 0 ? 1.f : -1.f, c.variant);
    runner->m_moveSpeed = 0.f;
    f.Frames(2);
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " x " << c.x);
    EXPECT_EQ(f.keeper.IsResults(), c.lost);
    EXPECT_EQ(runner->m_moveDirection, c.directionAfter);
  }
}

TEST(KpEnemy, VerticalDriftStopsAtTheStripsLimits) {
  struct Case {
    float y, drift, expectVy;
  };
  for (const Case c : {Case{-3.f, 1.f, 1.f}, Case{-1.4f, -1.f, 0.f}, Case{-5.f, 1.f, 0.f}, Case{-4.9f, -1.f, -1.f}}) {
    CrowdFixture f;
    KpEnemy* runner = f.Runner({0.f, c.y}, 1.f);
    runner->m_moveSpeedMultiplierVertical = c.drift;
    f.Frames(1);
    SCOPED_TRACE(c.y);
    EXPECT_NEAR(runner->gameObject()->GetComponent<rv::Rigidbody2D>()->velocity().y, c.expectVy * kPlayScale, 1e-3f);
    // The run to the side does not depend on the drift: direction 1 at the default speed is -2
    // play units/s, read from the body as -200 world units/s.
    EXPECT_NEAR(runner->gameObject()->GetComponent<rv::Rigidbody2D>()->velocity().x, -2.f * kPlayScale, 1e-3f);
  }
}

TEST(KpEnemy, ADroppingTakesTheRunnerOutAndRidesOnIt) {
  CrowdFixture f;
  // The prefab has to be registered, and the bird's template name and root set, before the first
  // frame, because the pool is found filled right after it.
  f.engine.resources().RegisterPrefab("Prefabs/Dropping", [](rv::Engine& e) {
    rv::GameObject* o = e.CreateObject("Dropping");
    o->SetTag("Player");
    o->AddComponent<rv::Rigidbody2D>();
    rv::BoxCollider2DDef box;
    box.size = {0.3f, 0.3f};
    o->AddComponent<rv::BoxCollider2D>(box);
    return o;
  });
  rv::GameObject* poopRoot = f.engine.CreateObject("Droppings", f.root);
  KpEnemy* runner = f.Runner({0.f, -3.f}, 1.f);
  // Slow enough to stay under the dropping: in 40 frames the runner moves 0.33, less than half its
  // width.
  runner->m_moveSpeed = 0.5f;
  rv::TextLabel* chant = f.engine.CreateObject("Chant", runner->gameObject())->AddComponent<rv::TextLabel>();
  runner->m_textChant = chant;
  KpCharacter* bird = f.Crowdbird({0.f, -1.5f});
  bird->m_poopTemplate = "Dropping";
  bird->m_rootPoop = poopRoot;
  f.Frames(1);
  ASSERT_EQ(ZObjectMgr::Instance()->objectContainer["Dropping"].size(), size_t(KpCharacter::kPoopPool));
  bird->Poop();
  rv::GameObject* poop = bird->objectBall();
  ASSERT_NE(poop, nullptr);
  EXPECT_EQ(poop->parent(), poopRoot);
  f.Frames(40);
  EXPECT_EQ(runner->m_currentState, KPENEMY_STATES::DIE);
  EXPECT_EQ(runner->m_objectHair, poop);
  EXPECT_EQ(poop->parent(), runner->gameObject());
  // As a child with a kinematic body and no collider, the dropping follows the runner instead of
  // falling off or hitting somebody else.
  EXPECT_EQ(poop->GetComponent<rv::Rigidbody2D>()->bodyType(), rv::BodyType::Kinematic);
  EXPECT_FALSE(poop->GetComponent<rv::BoxCollider2D>()->enabled());
  EXPECT_FALSE(chant->gameObject()->activeSelf());
  // As a trigger the box no longer blocks other bodies, so a runner that is out cannot stop those
  // still running.
  EXPECT_TRUE(runner->gameObject()->GetComponent<rv::BoxCollider2D>()->isTrigger());
  const rv::Vec3 riding = poop->transform().localPosition();  // on the runner, which may tumble
  f.Frames(20);
  EXPECT_NEAR(poop->transform().localPosition().x, riding.x, 1e-3f);
  EXPECT_NEAR(poop->transform().localPosition().y, riding.y, 1e-3f);
  // A runner is used again after Reset, so nothing of the hit may remain: the dropping is let go
  // and hidden, the box is solid and the cheer is shown.
  runner->Reset(-1, 1.f, 0.f, true);
  EXPECT_EQ(runner->m_objectHair, nullptr);
  EXPECT_FALSE(poop->activeSelf());
  EXPECT_FALSE(runner->gameObject()->GetComponent<rv::BoxCollider2D>()->isTrigger());
  EXPECT_TRUE(chant->gameObject()->activeSelf());
}

TEST(KpEnemy, PropsFollowTheLook) {
  CrowdFixture f;
  KpEnemy* runner = f.Runner({0.f, -3.f}, 1.f);
  rv::GameObject* props[4];
  for (int i = 0; i < 4; ++i) props[i] = f.engine.CreateObject("Prop", runner->gameObject());
  runner->m_objectUmbrella = props[0];
  runner->m_objectSkateboard = props[1];
  runner->m_objectPlackard = props[2];
  runner->m_objectBird = props[3];
  // One digit per prop in the order umbrella, skateboard, placard, bird, so "1101" means all but
  // the placard.
  const auto on = [&] {
    std::string s;
    for (rv::GameObject* p : props) s += p->activeSelf() ? '1' : '0';
    return s;
  };
  runner->SetAnimState(int32_t(KPENEMY_ANIM_STATES::BIRD));
  EXPECT_EQ(on(), "0001");
  runner->SetAnimState(int32_t(KPENEMY_ANIM_STATES::SKATEBOARD_UMBRELLA));
  EXPECT_EQ(on(), "1101");
  // BOSS leaves the props as the look before it set them.
  runner->SetAnimState(int32_t(KPENEMY_ANIM_STATES::BOSS));
  EXPECT_EQ(on(), "1101");
  // This look shows the placard and hides the umbrella, whatever its name suggests.
  runner->SetAnimState(int32_t(KPENEMY_ANIM_STATES::UMBRELLA));
  EXPECT_EQ(on(), "0010");
  // The bird prop is switched on by itself and the placard stays; the next look then clears both.
  runner->SetGriphon(true);
  EXPECT_EQ(on(), "0011");
  runner->SetAnimState(int32_t(KPENEMY_ANIM_STATES::RUNNING));
  EXPECT_EQ(on(), "0000");
}

TEST(CrowdChants, ATeamOutsideTheTablesLeavesTheText) {
  CrowdFixture f;
  KpEnemy* runner = f.Runner({0.f, -3.f}, 1.f);
  runner->m_textChant = f.engine.CreateObject("Chant")->AddComponent<rv::TextLabel>();
  runner->m_textChant->SetText("before");
  runner->SetChant(9);
  EXPECT_EQ(runner->m_textChant->text, "before");
  runner->SetChant(-1);
  EXPECT_EQ(runner->m_textChant->text, "before");
  // The cheer is drawn at random, so any text of team 4 is accepted.
  runner->SetChant(4);
  const std::string chant = runner->m_textChant->text;
  EXPECT_TRUE(chant == "Bitter is Better" || chant == "Dont worry im strong" || chant == "#hugot!" ||
              chant == "Its Complicated")
      << chant;
  // Draws 3 and 4 share a cheer; the two tables differ by team.
  EXPECT_EQ(crowdchants::Runner(1, 4), "Lets go win this fight!");
  EXPECT_EQ(crowdchants::Bird(6, 4), "Lets go win this fight!");
  EXPECT_EQ(crowdchants::Bird(0, 1), "Fight Blue and White!");
  // Draws run from 0 to 4; one past the end gives an empty string rather than a read outside the
  // table.
  EXPECT_TRUE(crowdchants::Runner(0, 5).empty());
}

// Adds one bird with a head point, the list of live birds and a parent for loose arrows. The bird
// keeps the addresses of the list and the keeper, so the fixture must not be copied or moved.
struct ArrowFixture : CrowdFixture {
  std::vector<rv::GameObject*> live;
  rv::GameObject* loose = nullptr;
  Bird* bird = nullptr;
  rv::GameObject* head = nullptr;

  ArrowFixture() {
    loose = engine.CreateObject("Arrows", root);
    rv::GameObject* o = Body("Bird", {0.f, 3.f}, 0.f);
    rv::CircleCollider2DDef c;
    c.radius = 0.5f;
    o->AddComponent<rv::CircleCollider2D>(c);
    head = engine.CreateObject("Head", o);
    // Relative to the bird at (0, 3), so the head is at (0.4, 3.3) in play units.
    head->transform().SetLocalPosition({0.4f, 0.3f, 0});
    bird = o->AddComponent<Bird>();
    bird->m_report = &keeper;
    bird->m_listBirds = &live;
    bird->m_objectRootArrows = loose;
    bird->m_rootHeadshot = head;
    bird->m_textChant = engine.CreateObject("Chant", o)->AddComponent<rv::TextLabel>();
    // Gives the bird a cheer to lose, so that an empty text after its death is a real change.
    bird->SetChant(0);
    live.push_back(o);
  }
  /// An arrow trigger placed at `at` (play units, under the loose arrows).
  rv::GameObject* Arrow(rv::Vec2 at) {
    rv::GameObject* a = engine.CreateObject("Arrow", loose);
    a->SetTag("Arrow");
    a->transform().SetLocalPosition({at.x, at.y, 0});
    rv::Rigidbody2DDef d;
    // Without gravity or speed the arrow stays where it is placed, and the test chooses the exact
    // point of the hit.
    d.gravityScale = 0.f;
    a->AddComponent<rv::Rigidbody2D>(d);
    rv::BoxCollider2DDef box;
    box.size = {0.1f, 0.1f};
    box.isTrigger = true;
    a->AddComponent<rv::BoxCollider2D>(box);
    return a;
  }
};

TEST(Bird, TwoHitPointsTakeTwoArrowsAndTheKillingOneDecidesTheHeadshot) {
  struct Case {
    rv::Vec2 second;  // where the second arrow hits, play units
    int32_t points;
  };
  // Measured from the head at (0.4, 3.3), the first point is 0.14 away and scores 2 as a headshot;
  // the second is 0.5 away and scores 1.
  for (const Case c : {Case{{0.3f, 3.2f}, 2}, Case{{0.1f, 2.9f}, 1}}) {
    ArrowFixture f;
    f.bird->hp = 2;
    // Reset copies the new hit points into currenthp; a change to hp alone would not reach the
    // count that arrows reduce.
    f.bird->Reset();
    f.Frames(1);
    rv::GameObject* first = f.Arrow({0.35f, 3.3f});  // at the head, but not lethal
    f.Frames(3);
    EXPECT_TRUE(f.bird->m_isAlive);
    EXPECT_EQ(f.keeper.GetScore(), 0);
    EXPECT_NEAR(f.bird->gameObject()->GetComponent<rv::Rigidbody2D>()->velocity().x, -kPlayScale, 1e-2f);
    // The arrow that does not kill is kept apart from the killing one, which goes to
    // m_objectArrow. Both must be remembered so Reset can give them back.
    EXPECT_EQ(f.bird->m_objectArrow2, first);
    EXPECT_EQ(first->parent(), f.bird->gameObject());
    const float firstTurn = first->transform().localEulerAngles().z;

    rv::GameObject* second = f.Arrow(c.second);
    f.Frames(3);
    SCOPED_TRACE(c.points);
    EXPECT_FALSE(f.bird->m_isAlive);
    EXPECT_EQ(f.keeper.GetScore(), c.points);
    EXPECT_EQ(f.bird->m_objectArrow, second);
    EXPECT_TRUE(f.live.empty());
    EXPECT_EQ(f.bird->m_textChant->text, "");
    EXPECT_EQ(second->parent(), f.bird->gameObject());
    EXPECT_EQ(second->GetComponent<rv::Rigidbody2D>()->bodyType(), rv::BodyType::Kinematic);
    EXPECT_FALSE(second->GetComponent<rv::BoxCollider2D>()->enabled());
    EXPECT_NEAR(first->transform().localEulerAngles().z, firstTurn, 1e-3f);  // turned once only
    const float y0 = f.bird->transform().localPosition().y;
    const float stuckY = second->transform().localPosition().y;
    f.Frames(30);
    EXPECT_LT(f.bird->transform().localPosition().y, y0);  // it falls
    EXPECT_EQ(second->parent(), f.bird->gameObject());
    EXPECT_NEAR(second->transform().localPosition().y, stuckY, 1e-3f);  // rides on the bird

    f.bird->Reset();
    EXPECT_TRUE(f.bird->m_isAlive);
    EXPECT_EQ(f.bird->currenthp, 2);
    // Both arrows return to the loose parent, and the killing one is dynamic again, so they can be
    // shot once more.
    EXPECT_EQ(first->parent(), f.loose);
    EXPECT_EQ(second->parent(), f.loose);
    EXPECT_EQ(second->GetComponent<rv::Rigidbody2D>()->bodyType(), rv::BodyType::Dynamic);
    EXPECT_EQ(f.bird->m_objectArrow, nullptr);
  }
}

TEST(BirdChecker, ALiveBirdAtTheFinishLineEndsTheRun) {
  ArrowFixture f;
  f.keeper.Play();
  rv::GameObject* line = f.engine.CreateObject("Finish", f.root);
  line->transform().SetLocalPosition({-3.f, 3.f, 0});
  rv::BoxCollider2DDef box;
  box.size = {0.2f, 10.f};
  // A trigger reports the bird without stopping it.
  box.isTrigger = true;
  line->AddComponent<rv::BoxCollider2D>(box);
  line->AddComponent<BirdChecker>()->m_report = &f.keeper;
  f.Frames(1);
  // At 5 units/s the bird's edge meets the line after 2.4 units, about 29 frames, well inside the
  // 60 that follow.
  f.bird->gameObject()->GetComponent<rv::Rigidbody2D>()->SetVelocity({-5.f * kPlayScale, 0.f});
  f.Frames(60);
  EXPECT_TRUE(f.keeper.IsResults());
  EXPECT_FALSE(f.bird->gameObject()->activeSelf());
  // The bird is hidden but was not killed: reaching the line ends the run without counting as a
  // hit.
  EXPECT_TRUE(f.bird->m_isAlive);
}

}  // namespace
