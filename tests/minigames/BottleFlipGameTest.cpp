// The bottle flip's driver on its real course: throws by hold time in every variant (the flip
// checker's windows), misses that end the run, the layout, the chooser, the screen's way in and
// out of the game scene, the bot and the dump through the binary.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "bench/support/AllocCounter.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/ZGameMgr.h"
#include "minigames/bottle/BottleCourse.h"
#include "minigames/bottle/BottleThrow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "minigames/bottle/DroneController.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/bottle/WaterBottle.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGamesScene.h"
#include "tests/support/AnsweredGameScene.h"
#include "tests/support/BottleFlight.h"
#include "tests/support/BottleInScene.h"
#include "tests/support/RunBinary.h"
#include "tests/support/Taps.h"

namespace {

using K = BottleFlipGame::BOTTLE_STATE;

// The checker's windows, measured once for the whole file.
const std::map<std::pair<int32_t, int32_t>, rv::bottle::FlipLine>& Windows() {
  static const auto lines = [] {
    std::map<std::pair<int32_t, int32_t>, rv::bottle::FlipLine> m;
    std::ostringstream out;
    rv::bottle::CheckFlips(out, {}, [&](const rv::bottle::FlipLine& l) { m[{l.variant, l.platform}] = l; });
    return m;
  }();
  return lines;
}

// The warm-up decides the check; the later platforms (gliding, stepped, the drone, a faster
// spinner) must leave a person a window too.
TEST(BottleFlip, EveryVariantsPlatformsHaveAWindowAPersonCanFind) {
  ASSERT_EQ(Windows().size(), BottleFlipGame::kVariants.size() * rv::bottle::kLaterPlatforms);
  std::map<std::string, int> kinds;
  for (const auto& [key, line] : Windows()) {
    EXPECT_GE(line.widest(), 3) << rv::bottle::FormatFlipLine(line);
    ++kinds[line.kind];
    if (key.second <= rv::bottle::kCheckedPlatforms) {
      EXPECT_EQ(line.kind, key.first == WaterBottle::kModeSpinner ? "shelf" : "still");
      EXPECT_EQ(line.pressFrames, 0);
    }
    for (const auto& w : line.windows) {
      EXPECT_GT(w.firstSeconds(), 0.1) << rv::bottle::FormatFlipLine(line);
      EXPECT_LT(w.lastSeconds(), 1.5) << rv::bottle::FormatFlipLine(line);
    }
  }
  EXPECT_GT(kinds["gliding"], 0);
  EXPECT_GT(kinds["drone"], 0);
}

// A scripted flip with the window's middle hold (pressed at the checker's moment) lands upright
// on the next platform and scores, in every variant and from every checked platform.
TEST(BottleFlip, TheCheckersHoldLandsUprightAndScoresInEveryVariant) {
  rv::testing::BottleFlight f;
  for (const auto& [key, line] : Windows()) {
    ASSERT_FALSE(line.windows.empty());
    rv::bottle::HoldWindow best = line.windows.front();
    for (const auto& w : line.windows)
      if (w.width() > best.width()) best = w;
    const int32_t from = key.second - 1;
    SCOPED_TRACE(rv::bottle::FormatFlipLine(line));
    ASSERT_TRUE(f.Start(key.first, from, best.centreFrame(), line.pressFrames));
    EXPECT_EQ(f.game->m_bottle->isFlipped, WaterBottle::kFlipped);
    EXPECT_TRUE(f.Finish(from));
    EXPECT_EQ(f.game->State(), K::READY);
    EXPECT_EQ(f.game->m_keeper.GetScore(), from + 1);
    EXPECT_EQ(f.game->CurrentPlatform(), from + 1);
    // At rest and upright (the cap landing of 11 aside).
    f.Frames(30);
    const float a = f.game->m_bottle->transform().eulerAngles().z;
    EXPECT_TRUE(std::fabs(std::remainder(a, 360.f)) < 2.f || (key.first == WaterBottle::kModeCap && std::fabs(std::remainder(a - 180.f, 360.f)) < 2.f)) << a;
    EXPECT_EQ(f.game->m_bottle->isFlipped, WaterBottle::kResting);
  }
}

TEST(BottleFlip, AShortThrowMissesAndEndsTheRun) {
  rv::testing::BottleFlight f;
  ASSERT_TRUE(f.Start(WaterBottle::kModeStrict, 0, 1));
  EXPECT_FALSE(f.Finish(0));
  EXPECT_EQ(f.game->State(), K::OVER);
  EXPECT_TRUE(f.game->m_keeper.IsResults());
  EXPECT_EQ(f.game->m_keeper.GetTotalAttempts(), 1);
  f.Frames(70);  // the run-end card after a second
  EXPECT_TRUE(f.game->m_rootRunEnd->activeSelf());
  EXPECT_EQ(f.game->BotMove().kind, MiniGameBotMove::Kind::Tap);
}

// Over platform 1 onto platform 2: the score follows the platform's number, so platform 1,
// now behind, can never be landed on for a point.
TEST(BottleFlip, AThrowPastTheNextPlatformScoresThePlatformsNumber) {
  rv::testing::BottleFlight f;
  ASSERT_TRUE(f.Start(WaterBottle::kModeStrict, 0, 48));
  f.Finish(0);
  ASSERT_EQ(f.game->State(), K::READY);
  EXPECT_EQ(f.game->CurrentPlatform(), 2);
  EXPECT_EQ(f.game->m_keeper.GetScore(), 2);
  EXPECT_EQ(f.game->TargetSpec().number, 3);
}

TEST(BottleFlip, TheCourseGetsHarderAndItsWarmUpNeverChanges) {
  for (int32_t v : BottleFlipGame::kVariants) {
    PlatformSpec a = BottleCourse::Start(), b = a;
    float early = 0.f, late = 0.f;
    int moving = 0, stepped = 0, drones = 0;
    for (int32_t n = 1; n <= 60; ++n) {
      const PlatformSpec pa = BottleCourse::Next(v, n, 1, a), pb = BottleCourse::Next(v, n, 2, b);
      if (n < BottleCourse::kWarmUpPlatforms) {
        EXPECT_FLOAT_EQ(pa.x, pb.x);
        EXPECT_FLOAT_EQ(pa.topY, pb.topY);
        EXPECT_FALSE(pa.moving || pa.stepped);
      }
      EXPECT_EQ(pa.number, n);
      EXPECT_GT(pa.x - a.x, 3.f);
      EXPECT_GT(pa.width, 1.4f);
      if (v == WaterBottle::kModeLava) {
        EXPECT_GT(pa.topY, a.topY) << "the lava course climbs";
      }
      (n <= 10 ? early : late) += (pa.x - a.x) / (n <= 10 ? 10.f : 50.f);
      moving += pa.moving;
      stepped += pa.stepped;
      drones += pa.drone;
      EXPECT_FALSE(pa.drone && (pa.moving || pa.stepped));
      a = pa;
      b = pb;
    }
    EXPECT_GT(late, early + 0.5f) << v;
    EXPECT_GT(moving, 5) << v;
    EXPECT_GT(stepped, 0) << v;
    const bool droneCourse = v == WaterBottle::kModeLoose || v == WaterBottle::kModeSpin100;
    EXPECT_EQ(drones > 0, droneCourse) << v;
  }
}

TEST(BottleFlip, ThrowTurnsOnceAndReachesFartherWithAStrongerHold) {
  float last = 0.f;
  for (float s : {0.f, 0.3f, 0.6f, 1.f}) {
    const rv::Vec2 v = BottleThrow::Velocity(s, 1.f);
    EXPECT_GT(v.x, 0.f);
    EXPECT_GT(v.y, 0.f);
    const float reach = v.x * BottleThrow::FallTime(v.y, 0.f);
    EXPECT_GT(reach, last);
    last = reach;
    EXPECT_LT(BottleThrow::Spin(v, 0.f, 1.f), 0.f) << "a throw to the right turns clockwise";
    EXPECT_GT(BottleThrow::Spin(BottleThrow::Velocity(s, -1.f), 0.f, -1.f), 0.f);
  }
  EXPECT_FLOAT_EQ(BottleThrow::Strength(BottleThrow::kChargeSeconds * 2.f), 1.f);
  EXPECT_FLOAT_EQ(BottleThrow::Strength(-1.f), 0.f);
}

TEST(BottleFlip, ARunPastTheWarmUpScoresOnMovingPlatformsAndTheDroneWithTheBotsAim) {
  // The bot's own aim (its hold and, for a gliding platform, its moment), many platforms on.
  rv::testing::BottleFlight f;
  f.game->StartVariant(WaterBottle::kModeLoose);
  for (int frame = 0; frame < 60 * 120 && f.game->m_keeper.GetScore() < 7; ++frame) {
    const MiniGameBotMove m = f.game->BotMove();
    if (m.kind == MiniGameBotMove::Kind::Press) f.game->Press();
    if (m.kind == MiniGameBotMove::Kind::Release) f.game->Release();
    if (f.game->State() == K::OVER) break;
    f.Frames(1);
  }
  f.Frames(2);  // the driver takes the landing in
  ASSERT_EQ(f.game->m_keeper.GetScore(), 7);
  // Platform 7 of the easy course is the drone: it stopped under the bottle and carries it.
  EXPECT_EQ(f.game->CurrentPlatform(), 7);
  EXPECT_TRUE(f.game->CurrentSpec().drone);
  EXPECT_EQ(f.game->m_placer.m_drone->m_curDirection, BallDirection::STOP);
  EXPECT_FLOAT_EQ(f.game->m_placer.m_drone->m_droneMoveProgression, 0.5f);
}

// From platform `from` onto the drone: waits `wait` frames and then for the bot's moment,
// holds to AimHold(predict) and lets go. Whether it landed, and how far the drone drifted
// between the press and the landing (play units).
std::pair<bool, float> ThrowAtTheDrone(rv::testing::BottleFlight& f, int32_t from, int wait, bool predict) {
  f.game->PlaceAt(WaterBottle::kModeLoose, from, rv::bottle::kCheckSeed);
  f.Frames(wait);
  for (int i = 0; i < 600 && f.game->BotMove().kind != MiniGameBotMove::Kind::Press; ++i) f.Frames(1);
  const rv::Vec2 atPress = f.game->TargetPoint();
  f.game->Press();
  for (int i = 0; i < 120 && f.game->State() == K::HOLD; ++i) {
    const std::optional<float> aim = f.game->AimHold(predict);
    if (!aim || f.game->HoldSeconds() + 0.5f / 60.f >= *aim)
      f.game->Release();
    else
      f.Frames(1);
  }
  const bool landed = rv::bottle::FinishThrow(f.engine, *f.game, from);
  const rv::Vec2 d = f.game->m_placer.DroneTop() - atPress;
  return {landed, std::sqrt(d.x * d.x + d.y * d.y)};
}

TEST(BottleFlip, TheBotLandsOnTheDriftingDroneWhereAimingAtItsPresentPlaceMisses) {
  rv::testing::BottleFlight f;
  int presentMisses = 0, throws = 0;
  for (int32_t from : {6, 13}) {
    ASSERT_TRUE(BottleCourse::Next(WaterBottle::kModeLoose, from + 1, rv::bottle::kCheckSeed, {}).drone);
    for (int wait = 0; wait < 120; wait += 20) {
      SCOPED_TRACE(::testing::Message() << "from " << from << " wait " << wait);
      const auto [landed, drift] = ThrowAtTheDrone(f, from, wait, true);
      EXPECT_TRUE(landed);
      EXPECT_GT(drift, 0.25f) << "the drone moved while the bottle flew";
      EXPECT_EQ(f.game->m_placer.m_drone->m_curDirection, BallDirection::STOP);
      presentMisses += !ThrowAtTheDrone(f, from, wait, false).first;
      ++throws;
    }
  }
  EXPECT_GE(presentMisses, throws / 3) << "aimed where the drone is at the press, most throws still land";
}

// A stepped platform turns its slab over; its pillar stays under it and its number and coin
// upright (not a hanging platform with a "6" where the 9 was).
TEST(BottleFlip, ASteppedPlatformTurnsItsSlabAndKeepsItsStandUpright) {
  rv::testing::BottleFlight f;
  PlatformSpec s = BottleCourse::Start();
  int32_t stepped = 0;
  for (int32_t n = 1; n < 60 && !stepped; ++n) {
    s = BottleCourse::Next(WaterBottle::kModeStrict, n, rv::bottle::kCheckSeed, s);
    if (s.stepped) stepped = n;
  }
  ASSERT_GT(stepped, 0);
  f.game->PlaceAt(WaterBottle::kModeStrict, stepped - 1, rv::bottle::kCheckSeed);
  ASSERT_TRUE(f.game->TargetSpec().stepped);
  const size_t i = static_cast<size_t>(stepped) % BottleCoursePlacer::kPlatformPool;
  const rv::Transform& slab = f.game->m_placer.m_listPlatforms[i]->transform();
  f.Frames(90);  // half a turn and into the rest
  EXPECT_NEAR(std::remainder(slab.localEulerAngles().z - 180.f, 360.f), 0.f, 1.f);
  const float y = slab.position().y;
  EXPECT_LT(f.game->m_placer.m_listPillars[i]->transform().position().y, y);
  EXPECT_LT(f.game->m_placer.m_listLabels[i]->transform().position().y, y);
  EXPECT_GT(f.game->m_placer.m_listCoins[i]->transform().position().y, y);
  EXPECT_NEAR(std::remainder(f.game->m_placer.m_listLabels[i]->transform().eulerAngles().z, 360.f), 0.f, 1.f);
}

// ---- the screen in the game scene ------------------------------------------------------------

struct BottleScreen : ::testing::Test {
  rv::testing::TempDir dir;
  rv::Engine engine{rv::EngineDef{3}};
  BottleFlipGame* game = nullptr;
  void SetUp() override {
    ASSERT_TRUE(engine.prefs().Open(dir.path));
    rv::testing::LoadAnsweredGameScene(engine, std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources");
    Frames(2);
    game = engine.FindIncludingInactive("BottleFlipGame")->GetComponent<BottleFlipGame>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
};

TEST_F(BottleScreen, TheChooserStartsACourseAndEachCourseKeepsItsOwnBest) {
  rv::Camera* court = rv::Camera::main();
  const float gravity = engine.physics().gravity().y;
  ASSERT_TRUE(rv::scene::minigames::OpenMiniGame(engine, "bottle", std::nullopt));
  Frames(2);
  EXPECT_EQ(game->State(), K::CHOOSE);
  EXPECT_EQ(rv::Camera::main(), game->m_camera);
  for (const rv::Canvas* c : rv::Canvas::Enabled())
    EXPECT_GE(c->sortOrder(), 25) << c->gameObject()->name() << " would cover the course";
  ASSERT_TRUE(rv::testing::TapNamed(engine, "btn_bottle_variant_5"));
  EXPECT_EQ(game->Variant(), WaterBottle::kModeLava);
  EXPECT_EQ(game->State(), K::READY);
  game->m_keeper.Score(2, true);
  game->m_keeper.Die();
  EXPECT_EQ(engine.prefs().GetInt("MiniBest_bottle14", 0), 2);
  EXPECT_EQ(engine.prefs().GetInt("MiniBest_bottle7", 0), 0);
  EXPECT_EQ(engine.prefs().GetInt("MiniVariant_bottle", 0), 14);
  // Back to the title: the court's camera, gravity and screens come back.
  engine.input().Queue({rv::InputEvent::Type::BackKey, {}});
  Frames(2);
  EXPECT_FALSE(game->gameObject()->activeSelf());
  EXPECT_EQ(rv::Camera::main(), court);
  EXPECT_FLOAT_EQ(engine.physics().gravity().y, gravity);
  EXPECT_FALSE(game->m_objectCourse->activeSelf());
  bool home = false;
  for (const rv::Canvas* c : rv::Canvas::Enabled()) home = home || c->gameObject()->name() == "HomeScene";
  EXPECT_TRUE(home);
}

TEST_F(BottleScreen, AfterAMissRetryPlaysAgainAndHomeGoesToTheTitle) {
  ASSERT_TRUE(rv::scene::minigames::OpenMiniGame(engine, "bottle", 2));
  Frames(2);
  ASSERT_EQ(game->Variant(), WaterBottle::kModeCap);
  for (const char* button : {"btn_minigame_retry", "btn_game", "btn_minigame_end_home"}) {
    SCOPED_TRACE(button);
    ASSERT_EQ(game->State(), K::READY);
    engine.input().Queue({rv::InputEvent::Type::PointerDown, engine.input().playAreaPoint()});
    Frames(1);
    engine.input().Queue({rv::InputEvent::Type::PointerUp, engine.input().playAreaPoint()});
    Frames(100);
    ASSERT_EQ(game->State(), K::OVER);
    ASSERT_TRUE(game->m_rootRunEnd->activeSelf());
    ASSERT_TRUE(rv::testing::TapNamed(engine, button));
    if (std::string(button) != "btn_minigame_end_home") {
      EXPECT_EQ(game->m_keeper.GetScore(), 0);
      EXPECT_FALSE(game->m_rootRunEnd->activeSelf());
    }
  }
  EXPECT_FALSE(game->gameObject()->activeSelf());
  EXPECT_EQ(engine.prefs().GetInt("MiniRuns_bottle11", 0), 3);
}

TEST(BottleScreenFrame, AFrameOfAFlipAllocatesNothing) {
  rv::testing::BottleInScene scene(std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources");
  scene.Frames(200);  // past the outside services' first loads
  for (int flip = 0; flip < 3; ++flip) {
    ASSERT_TRUE(scene.StartFlip());
    rv::alloc::StartCounting();
    scene.Frames(30);
    EXPECT_EQ(rv::alloc::StopCounting(), 0u) << flip;
    EXPECT_TRUE(scene.flying());
  }
}

// ---- through the binary ----------------------------------------------------------------------

TEST(BottleFlipBinary, CheckFlipsPrintsAWindowPerThrowAndPasses) {
  rv::testing::TempDir dir;
  const std::string args = "--check-flips --data-dir '" + dir.path.string() + "'";
  // One run for the lines and the exit code: the check takes a second.
  std::string out;
  const int status = rv::testing::RunShell(std::string("SDL_VIDEODRIVER=dummy '") + RIMVALE_BIN + "' " + args + " 2>/dev/null", &out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  int lines = 0;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    EXPECT_EQ(l.rfind("variant=", 0), 0u) << l;
    ++lines;
  }
  EXPECT_EQ(lines, static_cast<int>(BottleFlipGame::kVariants.size()) * rv::bottle::kLaterPlatforms);
}

TEST(BottleFlipBinary, TheBotScoresInEveryVariantAndTheDumpShowsTheBottle) {
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    rv::testing::TempDir dir;
    const std::string dump = dir / "state.json";
    std::string err;
    const int code = rv::testing::RunRimvale("--headless --frames 900 --seed 5 --autoplay --minigame bottle --variant " +
                                                 std::to_string(i) + " --data-dir '" + dir.path.string() +
                                                 "' --dump-state '" + dump + "'",
                                             &err);
    ASSERT_EQ(code, 0) << err;
    const nlohmann::json mini = nlohmann::json::parse(rv::testing::ReadFile(dump)).at("minigame");
    EXPECT_EQ(mini.at("variant"), BottleFlipGame::kVariants[static_cast<size_t>(i)]);
    EXPECT_GE(mini.at("best").get<int>(), 2) << mini.dump();
    for (const char* k : {"flip_state", "angle", "angular_velocity", "x", "y", "platform", "lava"})
      EXPECT_TRUE(mini.contains(k)) << k;
  }
}

}  // namespace
