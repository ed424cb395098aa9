/*
 * Exercises the object pools: named lists of copies made from prefabs, handed out in strict
 * rotation whether or not the copy is still in use. Spawn only takes the next copy, Spawn2D and
 * Spawn3D also place it, and ChangeParent moves it under another object. They all advance the same
 * index per pool, so the expected copies depend on the number of takes before. The last tests
 * check that lists and index stay right when copies are destroyed with their parent or their
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/ZObjectMgr.h"

namespace {

struct PoolTest : ::testing::Test {
  rv::Engine engine;
  ZObjectMgr* pool = nullptr;
  void SetUp() override {
    // The pool name is the last part of the path: "Ball" is looked up as "Prefabs/Ball", and
    // "Spark" with the folder "fx/" as "Prefabs/fx/Spark".
    engine.resources().RegisterPrefab("Prefabs/Ball", [](rv::Engine& e) {
      rv::GameObject* g = e.CreateObject("Ball");
      g->AddComponent<rv::Rigidbody2D>();
      return g;
    });
    engine.resources().RegisterPrefab("Prefabs/fx/Spark", [](rv::Engine& e) { return e.CreateObject("Spark"); });
    pool = ZObjectMgr::Instance();
  }
};

TEST_F(PoolTest, StrictRotationAndResetKeepsTheIndex) {
  engine.CreateObject("Balls");
  pool->AddNewObject("Ball", 3, std::string_view("Balls"));
  auto& list = pool->objectContainer["Ball"];
  ASSERT_EQ(list.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(list[i]->activeSelf());
    EXPECT_EQ(list[i]->name(), "Ball" + std::to_string(i));
    EXPECT_EQ(list[i]->parent()->name(), "Balls");
  }
  EXPECT_EQ(pool->Spawn("Ball"), list[0]);
  EXPECT_EQ(pool->Spawn("Ball"), list[1]);
  EXPECT_EQ(pool->Spawn("Ball"), list[2]);
  // The fourth take wraps round to the first copy, though nothing was given back.
  EXPECT_EQ(pool->Spawn("Ball"), list[0]);
  EXPECT_FALSE(list[0]->activeSelf());  // Spawn leaves the copy untouched

  // This fifth take uses list[1]. ResetAll deactivates the copies but leaves the index at 2, so
  // the next Spawn returns list[2].
  pool->Spawn2D("Ball", {1, 2});
  pool->ResetAll();
  for (auto* g : list) EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(pool->Spawn("Ball"), list[2]);  // continues after the last copy taken
}

TEST_F(PoolTest, AddingMoreAppendsAndKeepsTheNextIndex) {
  pool->AddNewObject("Ball", 10, std::string_view(""));
  pool->Spawn("Ball");
  pool->Spawn("Ball");
  // Growing a pool appends behind the existing copies and keeps the next index at 2.
  pool->AddNewObject("Ball", 5, std::string_view(""));
  EXPECT_EQ(pool->objectContainer["Ball"].size(), 15u);
  EXPECT_EQ(pool->objectCountContainer["Ball"], 2);
  // Numbering restarts with each call, so the eleventh copy is again "Ball0" and names within a
  // pool are not unique.
  EXPECT_EQ(pool->objectContainer["Ball"][10]->name(), "Ball0");
}

TEST_F(PoolTest, Spawn2DZeroesVelocityPlacesAndActivates) {
  pool->AddNewObject("Ball", 2, std::string_view(""));
  rv::GameObject* g = pool->Spawn2D("Ball", {5, 6});
  auto* rb = g->GetComponent<rv::Rigidbody2D>();
  rb->SetVelocity({300, 400});
  engine.Frame(0.02f);
  // With two copies, taking the second one brings the rotation back to g, which still has the
  // velocity set above.
  pool->Spawn("Ball");  // take the other copy
  rv::GameObject* again = pool->Spawn2D("Ball", {-7, 8});
  ASSERT_EQ(again, g);
  EXPECT_TRUE(g->activeSelf());
  EXPECT_EQ(g->transform().localPosition(), (rv::Vec3{-7, 8, 0}));
  EXPECT_EQ(rb->velocity().x, 0.f);
  EXPECT_EQ(rb->velocity().y, 0.f);
  rv::GameObject* g3 = pool->Spawn3D("Ball", {1, 2, 3});
  EXPECT_EQ(g3->transform().localPosition(), (rv::Vec3{1, 2, 3}));
}

TEST_F(PoolTest, FolderFormParentObjectAndChangeParent) {
  rv::GameObject* holder = engine.CreateObject("Holder");
  pool->AddNewObject("Spark", "fx/", 2, "", holder);
  auto& list = pool->objectContainer["Spark"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->parent(), holder);

  rv::GameObject* other = engine.CreateObject("Other");
  other->transform().SetPosition({100, 0, 0});
  // Takes the next copy and places it at the new parent's position, here (100, 0, 0). The last
  // argument decides whether it is activated; the call below passes false and its copy stays
  // inactive.
  rv::GameObject* g = pool->ChangeParent("Spark", other, true);
  EXPECT_EQ(g->parent(), other);
  EXPECT_TRUE(g->activeSelf());
  EXPECT_EQ(g->transform().position(), (rv::Vec3{100, 0, 0}));
  rv::GameObject* h = pool->ChangeParent("Spark", std::string_view("Other"), false);
  EXPECT_EQ(h->parent(), other);
  EXPECT_FALSE(h->activeSelf());
}

TEST_F(PoolTest, MissingTemplatesAndPoolsAreReported) {
  // Each case makes one failing call and names the level and exact text it must log.
  struct Case {
    std::function<void()> call;
    rv::log::Level level;
    std::string text;
  } cases[] = {
      {[&] { pool->AddNewObject("Nope", 3, std::string_view("")); }, rv::log::Level::Error,
       " ObjectMgr : Error Instantiating Prefab, please put your prefab to Resources/Prefabs folder, Name : Nope"},
      {[&] { pool->AddNewObject(engine.CreateObject("Ghost"), 3, ""); }, rv::log::Level::Error,
       " ObjectMgr : Error Instantiating Prefab, pls fix your prefab object > Name : Ghost"},
      {[&] { pool->ChangeParent("Unknown", std::string_view("Holder"), true); }, rv::log::Level::Warn,
       "Prefab Missing , Please add object to list via AddObject, Name : Unknown"},
  };
  for (auto& c : cases) {
    c.call();
    // Only the newest line is read, so the expected message has to be the last one the call logs.
    auto lines = rv::log::Recent(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, c.level);
    EXPECT_EQ(lines[0].text, c.text);
  }
  // A missing template still leaves an empty pool behind.
  EXPECT_TRUE(pool->objectContainer.count("Nope"));
  EXPECT_TRUE(pool->objectContainer["Nope"].empty());
  // Spawning from an empty pool gives null, so callers must check the result when a template may
  // be missing.
  EXPECT_EQ(pool->Spawn("Nope"), nullptr);
}

TEST_F(PoolTest, DestroyAllEmptiesTheMaps) {
  pool->AddNewObject("Ball", 4, std::string_view(""));
  size_t before = engine.objectCount();
  pool->DestroyAll();
  // The count is taken after a frame, once the destroyed copies are gone; exactly the four balls
  // are missing.
  engine.Frame(1.f / 60);
  EXPECT_TRUE(pool->objectContainer.empty());
  EXPECT_TRUE(pool->objectCountContainer.empty());
  EXPECT_EQ(engine.objectCount(), before - 4);
}

}  // namespace

namespace {

// The pools outlive a scene load; the copies that lived in the scene do not.
TEST_F(PoolTest, CopiesDestroyedWithTheirSceneLeaveThePool) {
  rv::GameObject* holder = engine.CreateObject("Balls");
  // The first two copies live under the holder and the next two have no parent, so destroying the
  // holder removes indices 0 and 1.
  pool->AddNewObject("Ball", 2, std::string_view("Balls"));
  pool->AddNewObject("Ball", 2, std::string_view(""));
  auto& list = pool->objectContainer["Ball"];
  rv::GameObject* loose0 = list[2];
  pool->Spawn("Ball");
  pool->Spawn("Ball");
  pool->Spawn("Ball");  // next: the last copy
  engine.Destroy(holder);
  engine.Frame(1.f / 60);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], loose0);
  // The index was 3 before two earlier copies vanished, so it has to drop to 1 to point at the
  // same copy; the take after that wraps to 0.
  EXPECT_EQ(pool->Spawn("Ball"), list[1]);
  EXPECT_EQ(pool->Spawn("Ball"), list[0]);
}

// A scene load takes the pools with the scene, including copies made inactive by their
// template (never awake) and a copy moved under an object that outlives the load.
TEST_F(PoolTest, ASceneLoadEmptiesThePoolsForTheNextScene) {
  engine.resources().RegisterPrefab("Prefabs/Shadow", [](rv::Engine& e) {
    rv::GameObject* g = e.CreateObject("Shadow");
    // A template that starts inactive gives copies that never woke up, so the pool cannot rely on
    // them to report their own destruction.
    g->SetActive(false);
    return g;
  });
  rv::GameObject* kept = engine.CreateObject("Kept");
  kept->SetDontDestroyOnLoad(true);
  int loads = 0;
  engine.RegisterScene(1, [&](rv::Engine&) {
    ++loads;
    ZObjectMgr::Instance()->AddNewObject("Shadow", 3, std::string_view(""));
  });
  engine.LoadSceneNow(1);
  // Puts the first copy under an object that survives the load, where destroying the scene's
  // objects alone would not reach it.
  pool->ChangeParent("Shadow", kept, true);
  engine.LoadScene(1);
  engine.Frame(1.f / 60);
  ASSERT_EQ(loads, 2);
  EXPECT_EQ(ZObjectMgr::Instance(), pool) << "the manager itself is kept";
  // Three, not six or four: neither the old scene's copies nor the moved one may remain in the
  // list.
  ASSERT_EQ(pool->objectContainer["Shadow"].size(), 3u) << "only the new scene's copies";
  EXPECT_TRUE(kept->children().empty()) << "the moved copy went with its pool";
  pool->ResetAll();
  // Four takes go round all three copies and back to the first, so each pointer left in the list
  // is used.
  for (int i = 0; i < 4; ++i) EXPECT_NE(pool->Spawn2D("Shadow", {1, 2}), nullptr);
}

}  // namespace
