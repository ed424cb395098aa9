/*
 * Checks how a ZSingleton finds, creates and loses its instance. Instance() returns a component
 * already in the scene, or creates a named object that survives scene loads when there is none.
 * Destroying a created one blocks new ones for the rest of the run, while one placed in a scene
 * may be replaced by the next scene's. The state is shared by the whole class, so each test starts
 * its own engine to reset it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ZSingleton.h"

namespace {

// A type of its own keeps these tests apart from the state of the game's real singletons.
class ProbeMgr : public ZSingleton<ProbeMgr> {};

// Searches the recent lines for an exact match of level and text, wherever it stands among them.
bool LogHas(rv::log::Level level, const std::string& text) {
  for (const auto& l : rv::log::Recent())
    if (l.level == level && l.text == text) return true;
  return false;
}

TEST(ZSingleton, CreatesNamedObjectOnceAndReturnsItAfter) {
  rv::Engine engine;
  ProbeMgr* a = ProbeMgr::Instance();
  ASSERT_NE(a, nullptr);
  const std::string name = "(singleton) " + ProbeMgr::TypeName();
  EXPECT_EQ(a->gameObject()->name(), name);
  EXPECT_TRUE(a->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(ProbeMgr::Instance(), a);
  // One object in total shows that the second Instance() call created nothing.
  EXPECT_EQ(engine.objectCount(), 1u);
  EXPECT_TRUE(LogHas(rv::log::Level::Info, "[Singleton] An instance of " + ProbeMgr::TypeName() +
                                               " is needed in the scene, so '" + name +
                                               "' was created with DontDestroyOnLoad."));
}

TEST(ZSingleton, UsesTheOneInTheSceneAndComplainsAboutTwo) {
  rv::Engine engine;
  auto* first = engine.CreateObject("Placed")->AddComponent<ProbeMgr>();
  EXPECT_EQ(ProbeMgr::Instance(), first);
  EXPECT_TRUE(LogHas(rv::log::Level::Info, "[Singleton] Using instance already created: Placed"));

  rv::Engine second;  // a new run starts the class-wide state afresh
  auto* one = second.CreateObject("One")->AddComponent<ProbeMgr>();
  second.CreateObject("Two")->AddComponent<ProbeMgr>();
  // With two in the scene the first one is still returned; the duplicate is only reported as an
  // error.
  EXPECT_EQ(ProbeMgr::Instance(), one);
  EXPECT_TRUE(LogHas(rv::log::Level::Error,
                     "[Singleton] Something went really wrong  - there should never be more than 1 "
                     "singleton! Reopening the scene might fix it."));
}

TEST(ZSingleton, NoneAfterDestructionForTheRestOfTheRun) {
  rv::Engine engine;
  ProbeMgr* a = ProbeMgr::Instance();
  engine.Destroy(a->gameObject());
  engine.Frame(1.f / 60);
  EXPECT_TRUE(ProbeMgr::applicationIsQuitting());
  EXPECT_EQ(ProbeMgr::Instance(), nullptr);
  // Asked twice, because the refusal has to last and not only answer the first call. The object
  // count of 0 at the end confirms that nothing was created.
  EXPECT_EQ(ProbeMgr::Instance(), nullptr);
  EXPECT_TRUE(LogHas(rv::log::Level::Warn, "[Singleton] Instance '" + ProbeMgr::TypeName() +
                                               "' already destroyed on application quit. Won't "
                                               "create again - returning null."));
  EXPECT_EQ(engine.objectCount(), 0u);
}

// One placed in a scene goes with it; the reloaded scene's own one is found, not nothing.
TEST(ZSingleton, APlacedOneIsReplacedByTheNextScenesOne) {
  rv::Engine engine;
  int placed = 0;
  engine.RegisterScene(1, [&](rv::Engine& e) {
    // The counter gives each load's object its own name, Placed0 and then Placed1, so the name
    // tells the new instance from the old.
    e.CreateObject("Placed" + std::to_string(placed++))->AddComponent<ProbeMgr>();
  });
  engine.LoadSceneNow(1);
  ProbeMgr* first = ProbeMgr::Instance();
  ASSERT_NE(first, nullptr);
  engine.LoadScene(1);
  engine.Frame(1.f / 60);
  // Unlike the created instance above, a placed one that goes with its scene must not set the
  // quitting flag, or the next Instance() would return null.
  EXPECT_FALSE(ProbeMgr::applicationIsQuitting());
  ProbeMgr* second = ProbeMgr::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name(), "Placed1");
}

}  // namespace
