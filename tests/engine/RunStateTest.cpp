#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/HomeScene.h"
#include "foundation/ZSingleton.h"

namespace {

class RunProbeMgr : public ZSingleton<RunProbeMgr> {};

// A second engine made while one runs (a tool's lab inside a test, say) keeps its own
// class-wide lists and slots, and the first finds its own again once the second is gone.
TEST(RunState, ANestedEngineNeitherSeesNorClearsTheOuterOnesLists) {
  rv::Engine outer;
  outer.CreateObject("Canvas")->AddComponent<rv::Canvas>();
  outer.CreateObject("Sprite")->AddComponent<rv::SpriteRenderer>();
  auto* events = outer.CreateObject("EventSystem")->AddComponent<rv::EventSystem>();
  RunProbeMgr* mgr = RunProbeMgr::Instance();
  ASSERT_EQ(rv::Canvas::Enabled().size(), 1u);
  ASSERT_EQ(rv::EventSystem::current(), events);
  ASSERT_EQ(rv::WorldDrawable::ListedCount(outer), 1u);
  {
    rv::Engine inner;
    EXPECT_TRUE(rv::Canvas::Enabled().empty());
    EXPECT_EQ(rv::EventSystem::current(), nullptr);
    RunProbeMgr* own = RunProbeMgr::Instance();
    EXPECT_NE(own, mgr);
    inner.CreateObject("InnerCanvas")->AddComponent<rv::Canvas>();
    EXPECT_EQ(rv::Canvas::Enabled().size(), 1u);
    inner.CreateObject("InnerSprite")->AddComponent<rv::SpriteRenderer>();
    inner.CreateObject("InnerSprite2")->AddComponent<rv::SpriteRenderer>();
    EXPECT_EQ(rv::WorldDrawable::ListedCount(inner), 2u);
    EXPECT_EQ(rv::WorldDrawable::ListedCount(outer), 1u);
  }
  EXPECT_EQ(rv::Canvas::Enabled().size(), 1u);
  EXPECT_EQ(rv::EventSystem::current(), events);
  EXPECT_EQ(RunProbeMgr::Existing(), mgr);
  EXPECT_EQ(rv::WorldDrawable::ListedCount(outer), 1u);
  EXPECT_FALSE(RunProbeMgr::applicationIsQuitting());
}

// The class-wide `instance` of a placed component belongs to its engine: a nested engine's
// own copy neither replaces the outer one nor, when it goes, clears it.
TEST(RunState, ANestedEnginesComponentKeepsTheOuterInstance) {
  rv::Engine outer;
  auto* home = outer.CreateObject("HomeScene")->AddComponent<HomeScene>();
  ASSERT_EQ(HomeScene::instance, home);
  {
    rv::Engine inner;
    EXPECT_EQ(HomeScene::instance, nullptr);
    auto* own = inner.CreateObject("HomeScene")->AddComponent<HomeScene>();
    EXPECT_EQ(HomeScene::instance, own);
  }
  EXPECT_EQ(HomeScene::instance, home);
  outer.Destroy(home->gameObject());
  outer.Frame(1.f / 60);
  EXPECT_EQ(HomeScene::instance, nullptr);
}

}  // namespace
