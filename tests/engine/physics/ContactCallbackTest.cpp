/*
 * Drops balls onto floors, boards and trigger zones and checks which contact callbacks arrive, in
 * what order and with what data. The tests share no state: each builds its own Engine, and most
 * attach ContactLog components that append to one local vector, so the vector's order is the
 * delivery order across objects. Frames advance by the fixed time step, and many loops stop at the
 * first logged entry, which keeps later bounces out of the counts. One test calls the physics step
 * and the dispatch separately to act between them.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace rv {
namespace {

using test::ContactLog;
using test::Frames;
using test::MakeBall;
using test::MakeBox;
using Entry = ContactLog::Entry;

// Sums the matches as 0 or 1 over the whole log. Receiver and other are matched by name, so
// objects that share a name would be counted together, and the two sides of one contact need two
// calls with the names swapped.
int Count(const std::vector<Entry>& log, const std::string& receiver, const std::string& other,
          bool trigger) {
  int n = 0;
  for (const Entry& e : log) n += e.receiver == receiver && e.other == other && e.trigger == trigger;
  return n;
}

// Follows one bounce from both sides. The floor's top is at y = 0 (centre -10, height 20), so a
// ball of radius 25 dropped from 300 touches it when its centre is near 25.
TEST(ContactCallbacks, BounceIsSeenWithTheReboundVelocity) {
  Engine engine;
  std::vector<Entry> log;
  BoxCollider2D* floor = MakeBox(engine, "floor", {0, -10}, {2000, 20}, false, "Die");
  floor->gameObject()->AddComponent<ContactLog>(&log);
  auto ball = MakeBall(engine, "ball", {0, 300}, 25, 0.8f);
  ball.obj->SetTag("BALL");
  ball.obj->AddComponent<ContactLog>(&log);

  float fallSpeed = 0;  // the fastest the ball fell before the first contact
  for (int i = 0; i < 100 && log.empty(); ++i) {
    // Sampled before the frame, because the frame that logs the contact already leaves the ball
    // with its rebound velocity.
    fallSpeed = std::max(fallSpeed, -ball.rb->velocity().y);
    engine.Frame(Time::kFixedDeltaTime);
  }
  ASSERT_EQ(log.size(), 2u);  // both sides, in one dispatch

  // Picks the sides by receiver, so this test does not depend on which one is called first.
  const Entry& onBall = log[0].receiver == "ball" ? log[0] : log[1];
  const Entry& onFloor = log[0].receiver == "floor" ? log[0] : log[1];
  EXPECT_EQ(onBall.other, "floor");
  EXPECT_EQ(onBall.collision.tag(), "Die");
  // The collision is told from the receiver's view: collider and rigidbody belong to the object
  // that was hit, the "other" ones to the receiver itself. The rigidbody is null here because
  // MakeBox adds no body.
  EXPECT_EQ(onBall.collision.collider, floor);
  EXPECT_EQ(onBall.collision.otherCollider, ball.collider);
  EXPECT_EQ(onBall.collision.rigidbody, nullptr);
  EXPECT_EQ(onBall.collision.otherRigidbody, ball.rb);
  // Post-solve: the ball already moves up, at about 0.8 of its impact speed.
  const float impact = onBall.collision.relativeVelocity.y;
  // Relative velocity is the hit object's minus the receiver's, so a falling ball sees a positive
  // y against a still floor.
  EXPECT_GT(impact, fallSpeed * 0.9f);
  EXPECT_GT(onBall.ownVelocity.y, 0);
  // With an impact of 700, for example, the rebound must be 560, give or take 35.
  EXPECT_NEAR(onBall.ownVelocity.y, 0.8f * impact, 0.05f * impact);
  EXPECT_NEAR(onBall.collision.normal.x, 0, 1e-4f);
  EXPECT_NEAR(onBall.collision.normal.y, 1, 1e-4f);  // from the floor towards the ball
  EXPECT_NEAR(onBall.collision.point.y, 0, 1.5f);
  EXPECT_NEAR(onBall.collision.point.x, 0, 1.f);

  EXPECT_EQ(onFloor.other, "ball");
  EXPECT_EQ(onFloor.collision.tag(), "BALL");
  EXPECT_EQ(onFloor.collision.rigidbody, ball.rb);
  // The floor's view is the mirror image: normal and relative velocity change sign.
  EXPECT_NEAR(onFloor.collision.normal.y, -1, 1e-4f);
  EXPECT_NEAR(onFloor.collision.relativeVelocity.y, -impact, 1e-3f);
}

TEST(ContactCallbacks, TriggerReportsEntryOncePerOverlap) {
  Engine engine;
  std::vector<Entry> log;
  // The zone spans y from -50 to 50, so the ball at 200 with radius 25 starts clear of it and the
  // entry happens during the fall.
  BoxCollider2D* zone = MakeBox(engine, "zone", {0, 0}, {200, 100}, true, "Entrance");
  zone->gameObject()->AddComponent<ContactLog>(&log);
  auto ball = MakeBall(engine, "ball", {0, 200});
  ball.obj->AddComponent<ContactLog>(&log);

  // Falls through the zone; halfway through, the zone is resized in place.
  bool resized = false;
  for (int i = 0; i < 60; ++i) {
    engine.Frame(Time::kFixedDeltaTime);
    if (!resized && !log.empty()) {
      // Grows the zone to 240 by 110 while the ball is inside. The flag makes this happen once,
      // and the reshaped collider must not report the same overlap as a new entry.
      zone->gameObject()->transform().SetLocalScale({1.2f, 1.1f, 1});
      resized = true;
    }
  }
  EXPECT_LT(ball.obj->transform().position().y, -100);  // passed right through
  EXPECT_EQ(Count(log, "zone", "ball", true), 1);
  EXPECT_EQ(Count(log, "ball", "zone", true), 1);
  EXPECT_EQ(log.size(), 2u);  // and no solid contact

  // A second pass is a second entry.
  ball.obj->transform().SetPosition({0, 200, 0});
  // Starts the second fall from rest, like the first one.
  ball.rb->SetVelocity({0, 0});
  Frames(engine, 60);
  // The log was not cleared, so 2 means one entry for each pass.
  EXPECT_EQ(Count(log, "zone", "ball", true), 2);
}

TEST(ContactCallbacks, DeactivatedBodyNeitherMovesNorCollides) {
  Engine engine;
  std::vector<Entry> log;
  MakeBox(engine, "floor", {0, -10}, {2000, 20})->gameObject()->AddComponent<ContactLog>(&log);
  auto ball = MakeBall(engine, "ball", {0, 400});
  ball.obj->AddComponent<ContactLog>(&log);
  // Without drag the spin stays at 90, so the value read after reactivation can be compared with
  // the one set here.
  ball.rb->SetAngularDrag(0);
  ball.rb->SetAngularVelocity(90);
  Frames(engine, 5);
  const Vec3 where = ball.obj->transform().position();
  const Vec2 speed = ball.rb->velocity();
  ASSERT_LT(speed.y, 0);

  ball.obj->SetActive(false);
  EXPECT_FALSE(ball.rb->inSimulation());
  EXPECT_FALSE(ball.collider->inSimulation());
  // The floor is a collider without a body, so the count drops to zero with the ball.
  EXPECT_EQ(engine.physics().simulatedBodyCount(), 0u);
  // A second ball falls through where the inactive one hangs.
  auto other = MakeBall(engine, "other", {0, where.y + 200});
  other.obj->AddComponent<ContactLog>(&log);
  Frames(engine, 50);
  // Compared exactly: an inactive body must not drift at all in 50 frames.
  EXPECT_EQ(ball.obj->transform().position(), where);
  EXPECT_EQ(Count(log, "other", "ball", false), 0);
  EXPECT_LT(other.obj->transform().position().y, where.y - 100);

  // Back on: it carries on with the velocity it had.
  ball.obj->SetActive(true);
  EXPECT_TRUE(ball.rb->inSimulation());
  // Read before the next frame, while gravity has not yet added to the velocity.
  EXPECT_NEAR(ball.rb->velocity().y, speed.y, 1e-3f);
  EXPECT_NEAR(ball.rb->angularVelocity(), 90, 1e-3f);
  engine.Frame(Time::kFixedDeltaTime);
  // Tells a resumed fall from a restarted one. Five steps of gravity g give a speed of about 5 * g
  // * dt, so the bound is a drop of 2.5 * g * dt * dt, while a ball starting from rest would drop
  // only about g * dt * dt.
  EXPECT_LT(ball.obj->transform().position().y, where.y + speed.y * Time::kFixedDeltaTime * 0.5f);
}

TEST(ContactCallbacks, PoolStyleReuseStartsFromRest) {
  Engine engine;
  auto ball = MakeBall(engine, "ball", {0, 0});
  ball.rb->SetVelocity({300, 300});
  ball.rb->SetAngularVelocity(400);
  Frames(engine, 3);
  ball.obj->SetActive(false);
  // What the pool does before it hands out a copy: zero, move, activate.
  ball.rb->SetVelocity({0, 0});
  ball.rb->SetAngularVelocity(0);
  ball.obj->transform().SetPosition({-500, 100, 0});
  ball.obj->transform().SetEulerAngles({0, 0, 0});
  ball.obj->SetActive(true);
  EXPECT_EQ(ball.rb->velocity(), Vec2(0, 0));
  // The body already reports the position given to the transform while it was inactive, before any
  // frame has run.
  EXPECT_NEAR(ball.rb->position().x, -500, 1e-3f);
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_NEAR(ball.rb->velocity().x, 0, 1e-6f);
  // Exactly one step of gravity: nothing is left of the old 300.
  EXPECT_NEAR(ball.rb->velocity().y, -981 * Time::kFixedDeltaTime, 1e-3f);
  EXPECT_NEAR(ball.rb->angularVelocity(), 0, 1e-6f);
  EXPECT_NEAR(ball.obj->transform().position().x, -500, 1e-3f);
}

// Four balls land in the same step. Whatever the creation order of the objects, the
// callbacks follow the colliders' creation ids: pair by pair, the lower id's side first.
std::vector<std::string> LandingOrder(bool floorFirst, int padding) {
  Engine engine;
  std::vector<Entry> log;
  std::vector<std::unique_ptr<int>> shift;  // moves later allocations to other addresses
  for (int i = 0; i < padding; ++i) shift.push_back(std::make_unique<int>(i));
  // Called before or after the balls are made, which gives the floor's collider the lowest or the
  // highest creation id.
  auto addFloor = [&] {
    MakeBox(engine, "floor", {0, -10}, {4000, 20})->gameObject()->AddComponent<ContactLog>(&log);
  };
  if (floorFirst) addFloor();
  // Neither alphabetical nor left to right (d lands at x = 600, b at 200, c at 400, a at 0), so
  // sorting by name or position would not produce the expected order.
  for (const char* name : {"d", "b", "c", "a"}) {
    float x = static_cast<float>(name[0] - 'a') * 200;
    auto ball = MakeBall(engine, name, {x, 100});
    ball.obj->AddComponent<ContactLog>(&log);
  }
  if (!floorFirst) addFloor();
  // Stops after the first frame that logs anything, so the result is complete only if all four
  // balls land in that same step.
  for (int i = 0; i < 100 && log.empty(); ++i) engine.Frame(Time::kFixedDeltaTime);
  std::vector<std::string> order;
  order.reserve(log.size());
  for (const Entry& e : log) order.push_back(e.receiver + "<" + e.other);
  return order;
}

TEST(ContactCallbacks, DeliveryOrderIsDeterministic) {
  const std::vector<std::string> floorFirst = {"floor<d", "d<floor", "floor<b", "b<floor",
                                               "floor<c", "c<floor", "floor<a", "a<floor"};
  const std::vector<std::string> floorLast = {"d<floor", "floor<d", "b<floor", "floor<b",
                                              "c<floor", "floor<c", "a<floor", "floor<a"};
  // The padding changes where objects are allocated but not their ids, so an order that leaned on
  // pointer values could differ between the two runs.
  EXPECT_EQ(LandingOrder(true, 0), floorFirst);
  EXPECT_EQ(LandingOrder(true, 37), floorFirst);
  EXPECT_EQ(LandingOrder(false, 0), floorLast);
  EXPECT_EQ(LandingOrder(false, 91), floorLast);
}

// Deactivates another object when it is hit.
struct DeactivateOnHit : Component {
  // Not owned; the victim must still exist when the hit arrives.
  GameObject* victim;
  explicit DeactivateOnHit(GameObject* v) : victim(v) {}
  void OnCollisionEnter2D(const Collision2D&) override { victim->SetActive(false); }
};

TEST(ContactCallbacks, PairsOfDeactivatedOrDestroyedObjectsAreSkipped) {
  Engine engine;
  std::vector<Entry> log;
  BoxCollider2D* floor = MakeBox(engine, "floor", {0, -10}, {4000, 20});
  floor->gameObject()->AddComponent<ContactLog>(&log);
  auto first = MakeBall(engine, "first", {0, 100});
  auto second = MakeBall(engine, "second", {200, 100});
  auto third = MakeBall(engine, "third", {400, 100});
  second.obj->AddComponent<ContactLog>(&log);
  third.obj->AddComponent<ContactLog>(&log);
  // The first pair's callback deactivates the second ball; the third is destroyed before the
  // dispatch by a fixed update.
  first.obj->AddComponent<DeactivateOnHit>(second.obj);
  for (int i = 0; i < 100; ++i) {
    // Steps by hand to open a gap between finding the contacts and delivering them; the third ball
    // is destroyed in that gap.
    engine.physics().Step(Time::kFixedDeltaTime);
    if (engine.physics().pendingCallbackCount() > 0) {
      engine.Destroy(third.obj);
      engine.physics().DispatchCallbacks();
      break;
    }
  }
  EXPECT_FALSE(second.obj->activeSelf());
  // The floor has the lowest id and the first ball the next, so this pair is delivered first. The
  // ball's own side is not logged, since it carries DeactivateOnHit instead of a ContactLog.
  EXPECT_EQ(Count(log, "floor", "first", false), 1);
  // The second ball's contact was already queued when it was deactivated, yet neither side hears
  // of it.
  EXPECT_EQ(Count(log, "floor", "second", false), 0);
  EXPECT_EQ(Count(log, "second", "floor", false), 0);
  EXPECT_EQ(Count(log, "floor", "third", false), 0);
  EXPECT_EQ(Count(log, "third", "floor", false), 0);
  engine.Frame(Time::kFixedDeltaTime);  // the destruction completes cleanly
  EXPECT_EQ(engine.FindIncludingInactive("third"), nullptr);
}

// The root has a body but no collider of its own. One hit on the child's circle must reach the
// components of both objects, each logged under its own name.
TEST(ContactCallbacks, ChildColliderReportsToItsBodyObjectToo) {
  Engine engine;
  std::vector<Entry> log;
  MakeBox(engine, "floor", {0, -10}, {4000, 20});
  GameObject* root = engine.CreateObject("root");
  root->transform().SetPosition({0, 200, 0});
  auto* rb = root->AddComponent<Rigidbody2D>();
  root->AddComponent<ContactLog>(&log);
  GameObject* child = engine.CreateObject("child", root);
  child->transform().SetLocalPosition({30, -40, 0});
  CircleCollider2DDef cd;
  cd.radius = 20;
  auto* col = child->AddComponent<CircleCollider2D>(cd);
  child->AddComponent<ContactLog>(&log);
  EXPECT_EQ(col->attachedRigidbody(), rb);
  ASSERT_EQ(rb->attachedColliders().size(), 1u);
  // The root at (0, 200) plus the child's offset (30, -40) gives (30, 160).
  EXPECT_NEAR(col->Bounds().center().x, 30, 1e-3f);
  EXPECT_NEAR(col->Bounds().center().y, 160, 1e-3f);

  for (int i = 0; i < 100 && log.empty(); ++i) engine.Frame(Time::kFixedDeltaTime);
  EXPECT_EQ(Count(log, "child", "floor", false), 1);
  EXPECT_EQ(Count(log, "root", "floor", false), 1);
  // The body lands on the child's circle: 20 units above the floor.
  EXPECT_NEAR(col->Bounds().min.y, 0, 2.f);
}

TEST(ContactCallbacks, BodyAddedLaterTakesOverTheColliders) {
  Engine engine;
  GameObject* o = engine.CreateObject("late");
  o->transform().SetPosition({0, 100, 0});
  auto* col = o->AddComponent<CircleCollider2D>();
  EXPECT_EQ(col->attachedRigidbody(), nullptr);  // static on its own
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_NEAR(o->transform().position().y, 100, 1e-6f);

  auto* rb = o->AddComponent<Rigidbody2D>();
  // The existing collider moves over to the body as soon as the component is added, without
  // waiting for a frame.
  EXPECT_EQ(col->attachedRigidbody(), rb);
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_LT(o->transform().position().y, 100);

  // Disabling the body component alone leaves the collider static where it is.
  rb->SetEnabled(false);
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
  EXPECT_TRUE(col->inSimulation());
  const float y = o->transform().position().y;
  Frames(engine, 3);
  EXPECT_FLOAT_EQ(o->transform().position().y, y);
}

TEST(ContactCallbacks, DisabledColliderLetsBallsThrough) {
  Engine engine;
  std::vector<Entry> log;
  BoxCollider2D* board = MakeBox(engine, "board", {0, 0}, {400, 20});
  board->SetEnabled(false);
  auto ball = MakeBall(engine, "ball", {0, 100});
  ball.obj->AddComponent<ContactLog>(&log);
  Frames(engine, 40);
  EXPECT_TRUE(log.empty());
  EXPECT_LT(ball.obj->transform().position().y, -100);

  board->SetEnabled(true);
  ball.obj->transform().SetPosition({0, 100, 0});
  ball.rb->SetVelocity({0, 0});
  Frames(engine, 30);
  // Landing counts once, and lying on the board afterwards adds no further entries.
  EXPECT_EQ(Count(log, "ball", "board", false), 1);
  // The board's top at 10 plus the ball's radius of 25.
  EXPECT_NEAR(ball.obj->transform().position().y, 10 + 25, 1.5f);  // resting on it
}

TEST(ContactCallbacks, KinematicBodiesDoNotTouchStaticOnes) {
  Engine engine;
  std::vector<Entry> log;
  BoxCollider2D* zone = MakeBox(engine, "zone", {0, 0}, {200, 200}, true);
  zone->gameObject()->AddComponent<ContactLog>(&log);
  auto held = MakeBall(engine, "held", {0, 0});
  // The ball sits in the middle of the trigger zone, so the empty log comes from the kinematic and
  // static pairing and not from a lack of overlap.
  held.rb->SetBodyType(BodyType::Kinematic);
  Frames(engine, 3);
  EXPECT_TRUE(log.empty());
  // A type change restarts the body's contacts; the overlap is found during the next step and
  // reported after the one after.
  held.rb->SetBodyType(BodyType::Dynamic);
  Frames(engine, 2);
  EXPECT_EQ(Count(log, "zone", "held", true), 1);
}

TEST(ContactCallbacks, OneNegativeGroupNeverTouchesItself) {
  Engine engine;
  std::vector<Entry> log;
  // Builds a static, logging box in the given collision group. The balls carry no log, so entries
  // come from the boxes alone.
  const auto grouped = [&](const std::string& name, Vec2 at, int16_t group, bool trigger) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition({at.x, at.y, 0});
    BoxCollider2DDef d;
    d.size = {400, 20};
    d.isTrigger = trigger;
    d.group = group;
    o->AddComponent<BoxCollider2D>(d);
    o->AddComponent<ContactLog>(&log);
  };
  grouped("floor", {0, 0}, -1, false);
  grouped("zone", {0, 60}, -1, true);
  GameObject* o = engine.CreateObject("ball");
  o->transform().SetPosition({0, 100, 0});
  o->transform().SetLocalScale({50, 50, 50});
  o->AddComponent<Rigidbody2D>();
  CircleCollider2DDef cd;
  cd.group = -1;
  auto* circle = o->AddComponent<CircleCollider2D>(cd);
  Frames(engine, 40);
  // Covers both kinds of contact: the solid floor and the trigger zone share group -1 with the
  // ball.
  EXPECT_TRUE(log.empty());
  EXPECT_LT(o->transform().position().y, -100);  // through the floor of its own group

  // Another group, or none, touches as ever.
  circle->SetEnabled(false);
  GameObject* other = engine.CreateObject("other");
  other->transform().SetPosition({0, 100, 0});
  other->transform().SetLocalScale({50, 50, 50});
  other->AddComponent<Rigidbody2D>();
  other->AddComponent<CircleCollider2D>();
  Frames(engine, 40);
  EXPECT_EQ(Count(log, "zone", "other", true), 1);
  EXPECT_EQ(Count(log, "floor", "other", false), 1);
  // This ball passes the trigger zone at 50 to 70 and comes to rest on the floor, whose top is at
  // 10.
  EXPECT_NEAR(other->transform().position().y, 10 + 25, 1.5f);
}

}  // namespace
}  // namespace rv
