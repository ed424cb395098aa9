#include <gtest/gtest.h>

#include <cmath>

#include "arcade/Parallex.h"
#include "arcade/ParallaxBg.h"
#include "arcade/PoleObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "scene/arcade/FlappyPrefabs.h"
#include "shell/RunReport.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A pole made from the flappy run's own template, placed at world height `y`.
struct PoleTest : ::testing::Test {
  rv::Engine engine;
  PoleObject* pole = nullptr;
  void Make(float y) {
    rv::scene::arcade::RegisterFlappyPrefabs(engine);
    rv::GameObject* obj = engine.Instantiate(engine.resources().LoadPrefab("Prefabs/FlappyPole"));
    obj->transform().SetPosition({500, y, 0});
    pole = obj->GetComponent<PoleObject>();
    pole->Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  float Y() const { return pole->transform().position().y; }
  float TopY() const { return pole->m_topPipeObject->transform().localPosition().y; }
  float BottomY() const { return pole->m_bottomPipeObject->transform().localPosition().y; }
};

TEST_F(PoleTest, GapWidensByTwiceTheDistanceAndSlidingOpensIt) {
  Make(100);
  pole->Tuning_SetGapDistance(0.21f);
  EXPECT_FLOAT_EQ(TopY() - BottomY(), (PoleObject::kClosedTopY - PoleObject::kClosedBottomY) + 2 * 0.21f);
  pole->Behavior_GapMoving();
  pole->Activate();
  EXPECT_FLOAT_EQ(TopY(), pole->m_topPipePosition.y + 0.21f + PoleObject::kSlideExtraGap);
  EXPECT_FLOAT_EQ(BottomY(), pole->m_bottomPipePosition.y - 0.21f - PoleObject::kSlideExtraGap);
}

// A pole at exactly 87 goes up, one above it goes down; a second Activate does nothing.
TEST_F(PoleTest, TheMiddleHeightDecidesTheDirectionAndActivateRunsOnce) {
  struct Case {
    POLE_STATE kind;
    float y, offset;
  } cases[] = {{POLE_STATE::GAPMOVING, 87.f, 50.f},  {POLE_STATE::GAPMOVING, 87.5f, -50.f},
               {POLE_STATE::GAPFIXEDANIM, 87.f, 15.f}, {POLE_STATE::GAPFIXEDANIM, 150.f, -15.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Make(c.y);
    if (c.kind == POLE_STATE::GAPMOVING) pole->Behavior_GapMoving();
    else pole->Behavior_GapFixedAnim();
    EXPECT_FALSE(pole->isActivate);
    pole->Activate();
    EXPECT_FLOAT_EQ(Y(), c.y + c.offset);
    Frames(6);
    const float after = Y();
    pole->Activate();
    EXPECT_FLOAT_EQ(Y(), after) << "the second Activate moved the pole";
    Frames(60);
    if (c.kind == POLE_STATE::GAPFIXEDANIM) {
      EXPECT_FLOAT_EQ(Y(), c.y) << "the bob ends back at its height";
    }
  }
}

TEST_F(PoleTest, AFixedPoleNeverMoves) {
  Make(120);
  pole->Behavior_GapFixed();
  pole->Tuning_SetGapDistance(0.2f);
  const float top = TopY(), bottom = BottomY();
  pole->Activate();
  Frames(200);
  EXPECT_FLOAT_EQ(Y(), 120.f);
  EXPECT_FLOAT_EQ(TopY(), top);
  EXPECT_FLOAT_EQ(BottomY(), bottom);
}

// Outside the flappy run a closing gap opens by 0.3 and closes in 2.7 s; a pass stops it where
// it is, and a hit freezes a sliding pole.
TEST_F(PoleTest, ClosingStopsAtThePassAndAHitFreezesASlide) {
  Make(100);
  pole->Behavior_GapClosing();
  pole->Tuning_SetGapDistance(0.2f);
  pole->Activate();
  EXPECT_FLOAT_EQ(TopY(), pole->m_topPipePosition.y + 0.5f);
  Frames(60);
  pole->Score();
  EXPECT_TRUE(pole->isHit);
  const float top = TopY(), bottom = BottomY();
  EXPECT_GT(top, PoleObject::kClosedTopY);
  Frames(120);
  EXPECT_FLOAT_EQ(TopY(), top);
  EXPECT_FLOAT_EQ(BottomY(), bottom);

  Make(100);
  pole->Behavior_GapClosing();
  pole->Tuning_SetGapDistance(0.2f);
  pole->Activate();
  Frames(180);  // 3 s: past the 2.7 s close
  EXPECT_NEAR(TopY(), PoleObject::kClosedTopY, 1e-4f);
  EXPECT_NEAR(BottomY(), PoleObject::kClosedBottomY, 1e-4f);

  Make(60);
  pole->Behavior_GapMoving();
  pole->Activate();
  Frames(30);
  pole->CancelAnims();
  const float y = Y();
  Frames(60);
  EXPECT_FLOAT_EQ(Y(), y);
}

// A run report that only knows which mode is current: what a pole asks to pick its tuning.
struct ModeOnly final : RunReport {
  int32_t position = 0;
  void Score(int32_t, bool) override {}
  void Die() override {}
  void AddCoins(int32_t, bool) override {}
  void RestartScore(int32_t) override {}
  void PostScoreToLeaderboards() override {}
  void ShowResultsScreen() override {}
  void StopPlay() override {}
  int32_t GetScore() const override { return 0; }
  int32_t LastScoreAdded() const override { return 0; }
  int32_t GetLevel() const override { return 0; }
  bool IsLevelBased() const override { return false; }
  int32_t GetCurrentMode() const override { return position; }
  FDGamesceneInstance* CurrentModeInstance() const override { return nullptr; }
  int32_t GetBestScore() const override { return 0; }
  int32_t GetTotalAttempts() const override { return 0; }
  GAME_STATE State() const override { return GAME_STATE::SHOOT; }
};

// The "mode 0" tuning belongs to the flappy run (position 8) and the one-pixel mode that plays
// its rules (10): the activation trigger 2.17 ahead, a closing gap opened by 0.5 and closed in
// 3.5 s, a passed gap closed behind the character within 1 s, a bobbing pole's trigger moved
// to 1.17. The "mode 1" tuning is flap-and-land's (9): the trigger at 1.17, 0.3 in 2.7 s, a
// passed gap left as it stood. Any other mode takes neither.
TEST_F(PoleTest, TheCurrentModeDecidesThePoleTuning) {
  constexpr float kUnmoved = 9.f;  // where the trigger was put before: a mode left it there
  struct Case {
    const char* what;
    int32_t position;
    float trigger, open, closeSeconds;
    bool closesBehind;
    float bobTrigger;
  } cases[] = {
      {"flappy run", 8, 2.17f, 0.5f, 3.5f, true, 1.17f},
      {"one pixel", 10, 2.17f, 0.5f, 3.5f, true, 1.17f},
      {"flap and land", 9, 1.17f, 0.3f, 2.7f, false, kUnmoved},
      {"a basketball mode", 0, kUnmoved, 0.3f, 2.7f, false, kUnmoved},
  };
  ModeOnly report;
  RunReport::Register(&report);
  auto triggerX = [this] { return pole->m_objectActivationChecker->transform().localPosition().x; };
  auto putTrigger = [this](float x) { pole->m_objectActivationChecker->transform().SetLocalPosition({x, 0, 0}); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    report.position = c.position;
    Make(100);
    putTrigger(kUnmoved);
    pole->Spawn(0, 3);
    EXPECT_FLOAT_EQ(triggerX(), c.trigger);

    // A closing gap opens, then closes in its time and not before.
    pole->Behavior_GapClosing();
    pole->Tuning_SetGapDistance(0.2f);
    pole->Activate();
    EXPECT_FLOAT_EQ(TopY(), pole->m_topPipePosition.y + 0.2f + c.open);
    EXPECT_FLOAT_EQ(BottomY(), pole->m_bottomPipePosition.y - 0.2f - c.open);
    const int closeFrames = static_cast<int>(std::lround(c.closeSeconds * 60.f));
    Frames(closeFrames - 6);
    EXPECT_GT(TopY() - PoleObject::kClosedTopY, 0.005f) << "closed before its time";
    Frames(12);
    EXPECT_NEAR(TopY(), PoleObject::kClosedTopY, 1e-4f);
    EXPECT_NEAR(BottomY(), PoleObject::kClosedBottomY, 1e-4f);

    // A passed gap closes behind the character, or stays as it was.
    Make(100);
    pole->Behavior_GapFixed();
    pole->Tuning_SetGapDistance(0.2f);
    const float top = TopY(), bottom = BottomY();
    pole->Score();
    Frames(62);
    EXPECT_NEAR(TopY(), c.closesBehind ? PoleObject::kClosedTopY : top, 1e-4f);
    EXPECT_NEAR(BottomY(), c.closesBehind ? PoleObject::kClosedBottomY : bottom, 1e-4f);

    // A bobbing pole moves its trigger in.
    Make(100);
    putTrigger(kUnmoved);
    pole->Behavior_GapFixedAnim();
    pole->Activate();
    EXPECT_FLOAT_EQ(triggerX(), c.bobTrigger);
  }
  RunReport::Register(nullptr);
}

TEST(Parallax, ALayerDriftsWhileStartedAndResetsToItsWorldPlace) {
  rv::Engine engine;
  rv::GameObject* parent = engine.CreateObject("Parent");
  parent->transform().SetPosition({100, 0, 0});
  rv::GameObject* obj = engine.CreateObject("Layer", parent);
  obj->transform().SetLocalPosition({5, 7, 0});
  auto* layer = obj->AddComponent<Parallex>();
  layer->parallaxSpeed = {10, 0, 0};
  engine.Frame(kFrame);
  layer->StartParallax();
  layer->StartParallax();  // starting twice changes nothing
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  EXPECT_NEAR(obj->transform().localPosition().x, 5.f - 10.f, 0.2f);
  parent->transform().SetPosition({300, 40, 0});
  layer->Reset();
  EXPECT_EQ(obj->transform().position(), (rv::Vec3{105, 7, 0}));
  EXPECT_FALSE(layer->isMoving);
}

// Strips 200 wide (e = 100), the first at 0: the next is prepared past -50, at 200; the
// first is retired past 200.
TEST(Parallax, StripsArePreparedAndRetiredAtTheirEdges) {
  rv::Engine engine;
  rv::GameObject* root = engine.CreateObject("City");
  auto* bg = root->AddComponent<ParallaxBg>();
  EXPECT_EQ(ParallaxBg::instance, bg);
  for (int i = 0; i < 3; ++i) {
    rv::GameObject* s = engine.CreateObject("Strip", root);
    rv::BoxCollider2DDef d;
    d.size = {200, 10};
    s->AddComponent<rv::BoxCollider2D>(d)->SetEnabled(false);
    s->SetActive(false);
    bg->m_cityModels.push_back(s);
  }
  bg->UpdateBackground(0);  // nothing current yet: nothing happens
  bg->InitBackground(0);
  ASSERT_EQ(bg->m_currentCity, bg->m_cityModels[0]);
  bg->InitBackground(500);  // already has one
  EXPECT_EQ(bg->m_currentCity->transform().position().x, 0.f);
  const ObjBounds b = bg->GetObjectBounds(bg->m_currentCity);
  EXPECT_FLOAT_EQ(b.halfMinX, -50.f);
  EXPECT_FLOAT_EQ(b.fullMaxX, 100.f);
  bg->UpdateBackground(-50.f);
  EXPECT_EQ(bg->m_nextCity, nullptr);
  bg->UpdateBackground(-49.f);
  ASSERT_EQ(bg->m_nextCity, bg->m_cityModels[1]);
  EXPECT_FLOAT_EQ(bg->m_nextCity->transform().localPosition().x, 200.f);
  bg->UpdateBackground(200.f);
  EXPECT_EQ(bg->m_currentCity, bg->m_cityModels[0]);
  bg->UpdateBackground(200.5f);
  EXPECT_EQ(bg->m_currentCity, bg->m_cityModels[1]);
  EXPECT_EQ(bg->m_prevCity, bg->m_cityModels[0]);
  EXPECT_FALSE(bg->m_cityModels[0]->activeSelf());
  EXPECT_EQ(bg->GetUnusedObj(), bg->m_cityModels[0]) << "a retired strip is free again";
}

}  // namespace
