#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace rv {
namespace {

using test::MakeBall;

void ExpectBounds(const Bounds2D& b, Vec2 min, Vec2 max) {
  EXPECT_NEAR(b.min.x, min.x, 1e-3f);
  EXPECT_NEAR(b.min.y, min.y, 1e-3f);
  EXPECT_NEAR(b.max.x, max.x, 1e-3f);
  EXPECT_NEAR(b.max.y, max.y, 1e-3f);
}

// Object scale scales the shape and its offset: circles by the larger of x and y.
struct ShapeCase {
  const char* name;
  bool box;
  Vec2 size;  // box size, or (radius, unused)
  Vec2 offset;
  float boxAngle;
  Vec3 objectPos;
  Vec3 objectScale;
  float objectAngle;
  Vec2 wantMin, wantMax;
};

TEST(ColliderShape, BoundsFollowTransformAndScale) {
  const ShapeCase cases[] = {
      {"unit circle scaled like a ball", false, {0.5f, 0}, {}, 0, {10, 20, 0}, {85, 85, 85}, 0,
       {-32.5f, -22.5f}, {52.5f, 62.5f}},
      {"squashed circle keeps the larger scale", false, {0.5f, 0}, {}, 0, {0, 0, 0}, {100, 20, 1}, 0,
       {-50, -50}, {50, 50}},
      {"circle offset scales", false, {10, 0}, {1, 2}, 0, {0, 0, 0}, {3, 3, 1}, 0, {-27, -24}, {33, 36}},
      {"box", true, {200, 20}, {}, 0, {0, -10, 0}, {1, 1, 1}, 0, {-100, -20}, {100, 0}},
      {"scaled box", true, {2, 1}, {}, 0, {0, 0, 0}, {10, 20, 1}, 0, {-10, -10}, {10, 10}},
      {"box turned by its angle", true, {40, 10}, {}, 90, {0, 0, 0}, {1, 1, 1}, 0, {-5, -20}, {5, 20}},
      {"box turned by its object", true, {40, 10}, {}, 0, {0, 0, 0}, {1, 1, 1}, 90, {-5, -20}, {5, 20}},
      {"box offset turns with the object", true, {10, 10}, {20, 0}, 0, {0, 0, 0}, {1, 1, 1}, 90,
       {-5, 15}, {5, 25}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    GameObject* o = engine.CreateObject("shape");
    o->transform().SetPosition(c.objectPos);
    o->transform().SetLocalScale(c.objectScale);
    o->transform().SetEulerAngles({0, 0, c.objectAngle});
    Collider2D* col;
    if (c.box) {
      BoxCollider2DDef d;
      d.size = c.size;
      d.offset = c.offset;
      d.angle = c.boxAngle;
      col = o->AddComponent<BoxCollider2D>(d);
    } else {
      CircleCollider2DDef d;
      d.radius = c.size.x;
      d.offset = c.offset;
      col = o->AddComponent<CircleCollider2D>(d);
    }
    ExpectBounds(col->Bounds(), c.wantMin, c.wantMax);
    // The same box when the collider is out of the simulation.
    col->SetEnabled(false);
    ExpectBounds(col->Bounds(), c.wantMin, c.wantMax);
  }
}

TEST(ColliderShape, StaticCollidersFollowTheirObjects) {
  Engine engine;
  GameObject* hoop = engine.CreateObject("hoop");
  hoop->transform().SetPosition({100, 300, 0});
  GameObject* ring = engine.CreateObject("ring", hoop);
  ring->transform().SetLocalPosition({-40, 0, 0});
  CircleCollider2DDef d;
  d.radius = 5;
  auto* col = ring->AddComponent<CircleCollider2D>(d);
  EXPECT_NEAR(col->Bounds().center().x, 60, 1e-4f);

  // The hoop glides (a tween on the root) and is scaled: the ring follows at the next step.
  hoop->transform().SetPosition({150, 250, 0});
  hoop->transform().SetLocalScale({2, 2, 1});
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_NEAR(col->Bounds().center().x, 150 - 80, 1e-3f);
  EXPECT_NEAR(col->Bounds().center().y, 250, 1e-3f);
  EXPECT_NEAR(col->Bounds().size().x, 20, 1e-3f);

  // A ball dropped onto its new place lands on it.
  std::vector<test::ContactLog::Entry> log;
  auto ball = MakeBall(engine, "ball", {70, 400}, 10);
  ball.obj->AddComponent<test::ContactLog>(&log);
  for (int i = 0; i < 60 && log.empty(); ++i) engine.Frame(Time::kFixedDeltaTime);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].other, "ring");
}

// The step skips colliders whose chain nobody touched; each way of touching one must still be
// seen: re-hung chains, a collider taken out of its body, one re-enabled, and a static one
// re-hung under a falling body (it stays static and follows the body's write-back).
TEST(ColliderShape, CollidersFollowWhateverTouchesTheirChain) {
  struct Case {
    const char* name;
    void (*touch)(Engine&, GameObject* root, GameObject* part, GameObject* other);
  };
  const Case cases[] = {
      {"part re-hung under another root (out of its body) that then moves",
       [](Engine& e, GameObject*, GameObject* part, GameObject* other) {
         part->SetParent(other, false);
         test::Frames(e, 1);
         other->transform().SetPosition({-300, 50, 0});
       }},
      {"root re-hung under another that then moves",
       [](Engine& e, GameObject* root, GameObject*, GameObject* other) {
         root->SetParent(other, false);
         test::Frames(e, 1);
         other->transform().SetPosition({-300, 50, 0});
       }},
      {"collider disabled, its root moved, enabled, the root moved again",
       [](Engine& e, GameObject* root, GameObject* part, GameObject*) {
         part->GetComponent<CircleCollider2D>()->SetEnabled(false);
         root->transform().SetPosition({10, 10, 0});
         part->GetComponent<CircleCollider2D>()->SetEnabled(true);
         test::Frames(e, 1);
         root->transform().SetPosition({-300, 50, 0});
       }},
  };
  for (const Case& c : cases) {
    for (bool onBody : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (onBody ? ", on a kinematic body" : ", static"));
      Engine engine;
      GameObject* root = engine.CreateObject("root");
      root->transform().SetPosition({100, 300, 0});
      if (onBody) {
        Rigidbody2DDef kinematic;
        kinematic.type = BodyType::Kinematic;
        root->AddComponent<Rigidbody2D>(kinematic);
      }
      GameObject* part = engine.CreateObject("part", root);
      part->transform().SetLocalPosition({-40, 0, 0});
      CircleCollider2DDef d;
      d.radius = 5;
      auto* col = part->AddComponent<CircleCollider2D>(d);
      GameObject* other = engine.CreateObject("other");
      test::Frames(engine, 2);
      c.touch(engine, root, part, other);
      test::Frames(engine, 1);
      const Vec3 at = part->transform().position();
      EXPECT_NEAR(col->Bounds().center().x, at.x, 1e-3f);
      EXPECT_NEAR(col->Bounds().center().y, at.y, 1e-3f);
      engine.Destroy(part);
      test::Frames(engine, 1);
      EXPECT_EQ(root->transform().watchers() + other->transform().watchers(), 0u) << "counted out again";
    }
  }

  // A static collider hung under a body after it attached stays static and follows the body.
  Engine engine;
  auto ball = test::MakeBall(engine, "ball", {0, 500}, 10);
  ball.collider->SetEnabled(false);
  auto* box = test::MakeBox(engine, "box", {0, 500}, {4, 4});
  box->gameObject()->SetParent(ball.obj, true);
  ASSERT_EQ(box->attachedRigidbody(), nullptr);
  test::Frames(engine, 30);
  const Vec3 at = box->gameObject()->transform().position();
  ASSERT_LT(at.y, 450.f) << "the ball falls";
  test::Frames(engine, 1);  // placed at the start of the step, before the ball's write-back
  EXPECT_NEAR(box->Bounds().center().y, at.y, 1e-3f);
}

// A body whose parts are turned a quarter about y and back (a part made to face the camera):
// each part's shape sits where its world position falls in the plane, and follows the body.
TEST(ColliderShape, PartsOfABodyTurnedOutOfThePlaneSitAtTheirWorldPlace) {
  Engine engine;
  GameObject* root = engine.CreateObject("hoop");
  root->transform().SetPosition({100, 300, 0});
  root->transform().SetLocalEulerAngles({0, 270, 0});
  root->transform().SetLocalScale({2, 2, 2});
  Rigidbody2DDef kinematic;
  kinematic.type = BodyType::Kinematic;
  auto* body = root->AddComponent<Rigidbody2D>(kinematic);
  GameObject* model = engine.CreateObject("model", root);
  model->transform().SetLocalEulerAngles({0, 90, 0});
  GameObject* rim = engine.CreateObject("rim", model);
  rim->transform().SetLocalPosition({30, 10, 0});
  CircleCollider2DDef d;
  d.radius = 5;
  auto* col = rim->AddComponent<CircleCollider2D>(d);
  ASSERT_EQ(col->attachedRigidbody(), body);

  auto expectAtRim = [&](const char* when) {
    SCOPED_TRACE(when);
    const Vec3 at = rim->transform().position();
    EXPECT_NEAR(col->Bounds().center().x, at.x, 1e-3f);
    EXPECT_NEAR(col->Bounds().center().y, at.y, 1e-3f);
    EXPECT_NEAR(col->Bounds().size().x, 20, 1e-3f);
  };
  expectAtRim("built");
  EXPECT_NEAR(rim->transform().position().x, 160, 1e-3f);
  root->transform().SetPosition({40, 250, 0});
  engine.Frame(Time::kFixedDeltaTime);
  expectAtRim("moved");
  root->transform().SetLocalEulerAngles({0, 300, 0});  // no longer turned back into the plane
  engine.Frame(Time::kFixedDeltaTime);
  expectAtRim("turned about y");
  EXPECT_EQ(root->transform().position(), Vec3(40, 250, 0)) << "a resting kinematic body keeps its place";
}

TEST(ColliderShape, ScaleChangesReshapeBodies) {
  Engine engine;
  auto ball = MakeBall(engine, "ball", {0, 0}, 42.5f);
  ball.rb->SetGravityScale(0);
  ball.rb->SetMass(1);
  EXPECT_NEAR(ball.collider->Bounds().size().x, 85, 1e-3f);
  ball.obj->transform().SetLocalScale({100, 20, 100});  // the charge squash
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_NEAR(ball.collider->Bounds().size().x, 100, 1e-3f);
  EXPECT_FLOAT_EQ(ball.rb->mass(), 1);
  ball.obj->transform().SetLocalScale({0, 0, 0});  // shrunk away: still a valid shape
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_LT(ball.collider->Bounds().size().x, 1);
  EXPECT_TRUE(std::isfinite(ball.obj->transform().position().x));
}

TEST(ColliderShape, MaterialAndTriggerChangesApply) {
  Engine engine;
  auto* floor = test::MakeBox(engine, "floor", {0, -10}, {2000, 20});
  auto ball = MakeBall(engine, "ball", {0, 200});
  std::vector<test::ContactLog::Entry> log;
  ball.obj->AddComponent<test::ContactLog>(&log);
  PhysicsMaterial2D bouncy;
  bouncy.bounciness = 1.0f;
  floor->SetMaterial(bouncy);  // the larger bounciness of the two wins
  EXPECT_FLOAT_EQ(floor->bounciness(), 1.0f);
  for (int i = 0; i < 60 && log.empty(); ++i) engine.Frame(Time::kFixedDeltaTime);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NEAR(log[0].ownVelocity.y, log[0].collision.relativeVelocity.y,
              0.05f * log[0].collision.relativeVelocity.y);

  // Turned into a trigger, the floor lets the ball fall through.
  floor->SetTrigger(true);
  ball.obj->transform().SetPosition({0, 200, 0});
  ball.rb->SetVelocity({0, 0});
  log.clear();
  test::Frames(engine, 40);
  EXPECT_LT(ball.obj->transform().position().y, -100);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].trigger);
}

}  // namespace
}  // namespace rv
