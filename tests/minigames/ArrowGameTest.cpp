// The arrow game in the real game scene, headless, shot through the real pointer: a drag
// that kills a bird, a tough bird's arrows, the finish line and what counts after it, the
// way home; its aim and its waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRectOf.h"
#include "minigames/MiniGameScene.h"
#include "minigames/arrows/ArrowAim.h"
#include "minigames/arrows/ArrowGameScene.h"
#include "minigames/arrows/ArrowWaves.h"
#include "minigames/crowd/Bird.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGamesScene.h"
#include "shell/GameScene.h"
#include "tests/support/AnsweredGameScene.h"
#include "tests/support/RunBinary.h"

namespace {

using rv::Vec2;

std::filesystem::path SourceResources() { return std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"; }

struct ArrowGame : ::testing::Test {
  rv::testing::TempDir dir;
  rv::Engine engine{rv::EngineDef{3}};
  ArrowGameScene* game = nullptr;

  void SetUp() override {
    ASSERT_TRUE(engine.prefs().Open(dir.path));
    rv::testing::LoadAnsweredGameScene(engine, SourceResources());
    Frames(2);
    rv::GameObject* screen = engine.FindIncludingInactive("ArrowGameScene");
    ASSERT_NE(screen, nullptr);
    game = screen->GetComponent<ArrowGameScene>();
    ASSERT_NE(game, nullptr);
  }
  void Open() {
    ASSERT_TRUE(rv::scene::minigames::OpenMiniGame(engine, "arrows", std::nullopt));
    Frames(1);
  }
  // Open, past the wave's banner, with no bird of the wave to come: the test sends its own.
  void OpenQuiet() {
    Open();
    game->m_spawnTimer = 1e9f;
    Frames(static_cast<int>(ArrowGameScene::kBannerSeconds * 60) + 2);
    ASSERT_EQ(game->m_eState, ARROWGAME_STATE::PLAY);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  // A player's drag: down at `pressed`, over to `pressed - pull` and up there (play units).
  void Drag(Vec2 pressed, Vec2 pull) {
    const Vec2 down = game->ScreenPoint(pressed), up = game->ScreenPoint(pressed - pull);
    engine.input().Queue({rv::InputEvent::Type::PointerDown, down});
    Frames(1);
    engine.input().Queue({rv::InputEvent::Type::PointerMove, up});
    Frames(1);
    engine.input().Queue({rv::InputEvent::Type::PointerUp, up});
    Frames(1);
  }
  const ArrowTarget& TargetOf(const Bird* bird) const {
    return *std::find_if(game->m_listTargets.begin(), game->m_listTargets.end(),
                         [bird](const ArrowTarget& t) { return t.bird == bird; });
  }
  // Shoots at the middle of `bird` as the bot leads a flying one.
  void ShootAt(const Bird* bird) {
    const std::optional<Vec2> v = arrowaim::LeadShot(ArrowGameScene::kBowAt, game->PathOf(TargetOf(bird)), {0.f, -0.1f});
    ASSERT_TRUE(v);
    // The pull is read three frames on: lead the bird by them too.
    Drag({0.f, 0.f}, arrowaim::PullFor(*v));
  }
  int StuckIn(const Bird* bird) const {
    int n = 0;
    for (const rv::GameObject* c : bird->gameObject()->children()) n += c->CompareTag("Arrow") ? 1 : 0;
    return n;
  }
  int ArrowsOut() const {
    return static_cast<int>(std::count_if(game->m_listArrowPool.begin(), game->m_listArrowPool.end(),
                                          [](const rv::GameObject* a) { return a->activeSelf(); }));
  }
  void Tap(const std::string& name) {
    const auto r = rv::ui::ScreenRectOfNamed(engine, name);
    ASSERT_TRUE(r) << name << " is not on screen";
    engine.input().Queue({rv::InputEvent::Type::PointerDown, r->Center()});
    Frames(1);
    engine.input().Queue({rv::InputEvent::Type::PointerUp, r->Center()});
    Frames(1);
  }
};

TEST_F(ArrowGame, ADraggedShotKillsABirdThatFallsWithTheArrowInIt) {
  OpenQuiet();
  Bird* bird = game->SendBird(3, 1, 4, 1.2f, -2.f);
  ASSERT_NE(bird, nullptr);
  Frames(1);
  ShootAt(bird);
  EXPECT_EQ(game->m_shots, 1);
  EXPECT_EQ(game->ArrowsInFlight(), 1);
  for (int i = 0; i < 90 && bird->m_isAlive; ++i) Frames(1);
  ASSERT_FALSE(bird->m_isAlive);
  EXPECT_EQ(game->m_keeper.GetScore(), 1);  // the body, not the head
  Frames(3);
  EXPECT_TRUE(game->m_listBirds.empty());
  ASSERT_EQ(StuckIn(bird), 1);
  const float y0 = bird->transform().position().y;
  Frames(20);
  EXPECT_LT(bird->transform().position().y, y0);  // it falls, the arrow with it
  EXPECT_EQ(StuckIn(bird), 1);
  EXPECT_FALSE(TargetOf(bird).bubble->activeSelf());
  // Fallen away: the bird and its arrow are put away for the next ones.
  Frames(180);
  EXPECT_FALSE(bird->gameObject()->activeSelf());
  EXPECT_EQ(StuckIn(bird), 0);
  EXPECT_EQ(ArrowsOut(), 0);
}

TEST_F(ArrowGame, AThreeHitBirdTakesThreeArrowsAndGivesEveryOneBack) {
  OpenQuiet();
  Bird* bird = game->SendBird(2, 3, 0, 0.8f, -1.f);
  ASSERT_NE(bird, nullptr);
  Frames(1);
  for (int hit = 1; hit <= 3; ++hit) {
    ShootAt(bird);
    const int32_t before = bird->currenthp;
    for (int i = 0; i < 90 && bird->currenthp == before; ++i) Frames(1);
    SCOPED_TRACE(hit);
    ASSERT_EQ(bird->currenthp, 3 - hit);
    EXPECT_EQ(bird->m_isAlive, hit < 3);
    Frames(6);
    EXPECT_EQ(StuckIn(bird), hit);
  }
  EXPECT_EQ(game->m_keeper.GetScore(), 1);
  Frames(240);
  EXPECT_FALSE(bird->gameObject()->activeSelf());
  EXPECT_EQ(StuckIn(bird), 0);
  EXPECT_EQ(ArrowsOut(), 0);  // the third arrow, which the bird itself forgets, too
}

TEST_F(ArrowGame, ABirdAtTheFinishEndsTheRunAndArrowsStillFlyingCountForNothing) {
  OpenQuiet();
  Bird* far = game->SendBird(5, 1, 2, 0.f, -1.5f);
  Bird* near = game->SendBird(0, 1, 3, 3.f, ArrowGameScene::kFinishX - 0.9f);
  ASSERT_TRUE(far && near);
  Frames(1);
  ShootAt(far);  // on its way when the other bird gets through
  for (int i = 0; i < 30 && !game->m_keeper.IsResults(); ++i) Frames(1);
  ASSERT_TRUE(game->m_keeper.IsResults());
  EXPECT_FALSE(near->gameObject()->activeSelf());
  Frames(1);
  EXPECT_EQ(game->m_eState, ARROWGAME_STATE::RESULTS);
  EXPECT_EQ(game->ArrowsInFlight(), 0);  // the arrow flies on without its point
  Frames(60);
  EXPECT_TRUE(far->m_isAlive);
  EXPECT_EQ(game->m_keeper.GetScore(), 0);
  EXPECT_EQ(game->m_keeper.GetTotalAttempts(), 1);
  // No shot once the run is over; the card comes, and RETRY starts again from wave 1.
  Drag({0.f, 0.f}, {0.f, 2.f});
  EXPECT_EQ(game->m_shots, 1);
  Frames(static_cast<int>(ArrowGameScene::kRunEndDelay * 60));
  ASSERT_TRUE(game->m_rootRunEnd->activeSelf());
  Tap("btn_minigame_retry");
  EXPECT_EQ(game->m_eState, ARROWGAME_STATE::BANNER);
  EXPECT_EQ(game->m_wave.number, 1);
  EXPECT_FALSE(game->m_keeper.IsResults());
  EXPECT_FALSE(far->gameObject()->activeSelf());
  EXPECT_EQ(ArrowsOut(), 0);
}

TEST_F(ArrowGame, ItsCameraScreensAndGravityStepAsideOnlyWhileItIsUp) {
  const rv::Camera* court = rv::Camera::main();
  const Vec2 gravity = engine.physics().gravity();
  std::set<const rv::Canvas*> shown(rv::Canvas::Enabled().begin(), rv::Canvas::Enabled().end());
  for (const bool backKey : {false, true}) {
    Open();
    Frames(2);
    SCOPED_TRACE(backKey);
    EXPECT_EQ(rv::Camera::main(), game->m_camera);
    EXPECT_FLOAT_EQ(engine.physics().gravity().y, -arrowaim::kGravity * ArrowGameScene::kPlayScale);
    for (const rv::Canvas* c : rv::Canvas::Enabled())
      if (c->isRootCanvas() && c->gameObject() != game->gameObject()) {
        EXPECT_GT(c->sortOrder(), game->gameObject()->GetComponent<rv::Canvas>()->sortOrder()) << c->gameObject()->name();
      }
    if (backKey) {
      engine.input().Queue({rv::InputEvent::Type::BackKey, {}});
      Frames(2);
    } else {
      Tap("btn_minigame_home");
    }
    EXPECT_FALSE(game->gameObject()->activeInHierarchy());
    EXPECT_FALSE(game->m_rootWorld->activeInHierarchy());
    EXPECT_EQ(rv::Camera::main(), court);
    EXPECT_EQ(engine.physics().gravity().y, gravity.y);
    for (const rv::Canvas* c : shown) EXPECT_TRUE(c->enabled()) << c->gameObject()->name();
    EXPECT_EQ(GameScene::instance->m_eState, GAME_STATE::TITLE_SCREEN);
  }
}

TEST(ArrowAim, APullShootsAwayFromItAboveTheHorizonAndFasterTheLonger) {
  EXPECT_FALSE(arrowaim::LaunchVelocity({0, 0}, {0, -arrowaim::kMinPull * 0.9f}));
  const auto full = arrowaim::LaunchVelocity({0, 0}, {-2.f, -3.f});  // pulled down-left: up-right
  ASSERT_TRUE(full);
  EXPECT_NEAR(std::hypot(full->x, full->y), arrowaim::kMaxSpeed, 1e-3f);
  EXPECT_GT(full->x, 0.f);
  EXPECT_GT(full->y, 0.f);
  const auto weak = arrowaim::LaunchVelocity({0, 0}, {0.f, -arrowaim::kMinPull});
  ASSERT_TRUE(weak);
  EXPECT_NEAR(weak->y, arrowaim::kMinSpeed, 1e-3f);
  // Pulled up (a shot into the ground): it leaves just above the horizon on the nearer side.
  for (const Vec2 pointer : {Vec2{-1.f, 2.f}, Vec2{1.f, 2.f}, Vec2{-2.f, 0.f}}) {
    const auto v = arrowaim::LaunchVelocity({0, 0}, pointer);
    ASSERT_TRUE(v);
    EXPECT_GT(v->y, 0.f) << pointer.x;
    EXPECT_EQ(v->x > 0.f, pointer.x < 0.f) << pointer.x;
  }
  // The pull for a velocity gives that velocity back.
  const Vec2 want{6.f, 12.f};
  const auto back = arrowaim::LaunchVelocity({0, 0}, Vec2{0, 0} - arrowaim::PullFor(want));
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->x, want.x, 1e-3f);
  EXPECT_NEAR(back->y, want.y, 1e-3f);
}

TEST(ArrowAim, ALeadShotMeetsABobbingBirdWhereItWillBe) {
  arrowaim::BirdPath bird{{-4.f, 3.f}, {2.5f, 0.6f}, 2.8f, 3.3f};
  const Vec2 from{0.f, -5.f};
  const auto v = arrowaim::LeadShot(from, bird, {0.f, 0.f});
  ASSERT_TRUE(v);
  float closest = 1e9f;
  for (float t = 0.f; t < 1.5f; t += 0.001f) {
    const Vec2 a = arrowaim::ArrowAt(from, *v, t), b = bird.At(t);
    closest = std::min(closest, std::hypot(a.x - b.x, a.y - b.y));
  }
  EXPECT_LT(closest, 0.02f);
  // The bob turns at both heights.
  for (float t = 0.f; t < 4.f; t += 0.05f) {
    EXPECT_GE(bird.At(t).y, 2.8f - 1e-4f);
    EXPECT_LE(bird.At(t).y, 3.3f + 1e-4f);
  }
  // Out of the bow's reach: no shot.
  EXPECT_FALSE(arrowaim::LeadShot(from, arrowaim::BirdPath{{-4.f, 40.f}, {1.f, 0.f}, 40.f, 40.f}, {0.f, 0.f}));
}

TEST(ArrowWave, LaterWavesSendMoreFasterCloserAndTougherBirds) {
  rv::Random random(7);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(ArrowWave::For(1).DrawHitPoints(random), 1);
  ArrowWave last = ArrowWave::For(1);
  bool threes = false;
  for (int32_t n = 2; n <= 30; ++n) {
    const ArrowWave w = ArrowWave::For(n);
    SCOPED_TRACE(n);
    EXPECT_GE(w.birds, last.birds);
    EXPECT_GE(w.speed, last.speed);
    EXPECT_LE(w.spawnGap, last.spawnGap);
    EXPECT_GE(w.twoHitPercent + w.threeHitPercent, last.twoHitPercent + last.threeHitPercent);
    EXPECT_LE(w.twoHitPercent + w.threeHitPercent, 100);
    EXPECT_GT(w.spawnGap, 0.f);
    for (int i = 0; i < 50; ++i) {
      const int32_t hp = w.DrawHitPoints(random);
      EXPECT_TRUE(hp >= 1 && hp <= 3);
      threes = threes || hp == 3;
    }
    last = w;
  }
  EXPECT_TRUE(threes);
  EXPECT_GT(ArrowWave::For(10).speed, 1.5f * ArrowWave::For(1).speed);
}

}  // namespace
