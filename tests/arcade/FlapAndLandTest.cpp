/*
 * Plays the flap-and-land mode headless, one fixed 1/60 s frame at a time, with presses going
 * through the engine's input queue. A fixture builds the shell and starts a run; the tests then
 * step frames and read the body, camera, score and states. Landings are staged by placing the
 * character just above a pad, so they do not depend on flying there. Queued input takes effect
 * only when a frame is run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneLevel.h"
#include "arcade/LevelCourse.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/arcade/ArcadeLayout.h"
#include "scene/arcade/FlappyPrefabs.h"
#include "scene/arcade/LevelScene.h"
#include "scene/looks/LookBuilder.h"
#include "scene/shell/ShellScene.h"
#include "services/OutsideServices.h"
#include "shell/GameScene.h"

namespace {

// Flap-and-land as the game builds it, inside the real shell.
struct LevelGame {
  // Declared first, so it is built before the pointers below are filled with objects made in it.
  rv::Engine engine;
  GameScene* game = nullptr;
  FDGamesceneLevel* level = nullptr;

  LevelGame() {
    // This record is shared by the whole process, so whatever an earlier test left in it is
    // cleared first.
    rv::platform::OutsideRecord::Get().Clear();
    // Set before the shell is built, so the privacy consent is already in the prefs when the shell
    // first runs.
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>()->m_services = &OutsideServices::Get();
    engine.CreateObject("Camera")->AddComponent<rv::Camera>();
    rv::scene::arcade::RegisterFlappyPrefabs(engine);
    rv::GameObject* start = rv::looks::Node(engine, "CharacterRoot", nullptr,
                                            rv::scene::arcade::kWorldOrigin + rv::scene::arcade::kCharacterStart);
    level = rv::scene::BuildFlapAndLand(engine);
    rv::scene::ShellDef def;
    def.modes = {level};
    game = rv::scene::BuildShell(engine, def).game;
    // The start marker has to be known before StartGame, and it can be assigned only once
    // BuildShell has returned the game.
    game->m_objectCharacterRoot = start;
    Frame();
    game->StartGame();
    Frame();
  }
  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Press and release go into separate frames, so the game sees the pointer held for one frame.
  // The call advances the game by two frames.
  void Tap() {
    engine.input().Queue({rv::InputEvent::Type::PointerDown, {360, 700}});
    Frame();
    engine.input().Queue({rv::InputEvent::Type::PointerUp, {360, 700}});
    Frame();
  }
  rv::Rigidbody2D& body() { return *level->Character->body(); }
  rv::Vec3 At() { return level->Character->transform().position(); }
  // Drops the character upright (or at `angle`) just above `pad`, moving down slowly.
  void DropOn(const rv::GameObject* pad, float angle = 0.f) {
    const float top = level->m_course->PadTop(pad);
    rv::GameObject* c = level->Character->gameObject();
    // A tween still running on the character could overwrite the pose set below.
    engine.tweens().CancelAll(c);
    c->transform().SetPosition({pad->transform().position().x, top + 16.f, 0});
    c->transform().SetEulerAngles({0, 0, angle});
    // Both velocities are replaced, so speed or spin from earlier flight does not alter the
    // landing.
    body().SetVelocity({0, -20});
    body().SetAngularVelocity(0);
  }
};

}  // namespace

// The first press both starts the run and flaps: the body is made dynamic before the flap test.
TEST(FlapAndLand, TheFirstPressStartsTheRunAndFlaps) {
  LevelGame g;
  ASSERT_EQ(g.level->m_eModeState, MODE_STATE_LEVEL::IDLE);
  ASSERT_EQ(g.body().bodyType(), rv::BodyType::Kinematic);
  // Height before the press, compared later to show that the flap really lifted the character.
  const float y = g.At().y;
  // Queued by hand instead of through Tap so that the checks follow a single frame, with the
  // pointer still down.
  g.engine.input().Queue({rv::InputEvent::Type::PointerDown, {360, 700}});
  g.Frame();
  EXPECT_EQ(g.level->m_eModeState, MODE_STATE_LEVEL::INGAME);
  EXPECT_EQ(g.body().bodyType(), rv::BodyType::Dynamic);
  EXPECT_GT(g.body().velocity().y, 150.f) << "the first press did not flap";
  EXPECT_EQ(g.game->m_currentScore, 0);
  g.Frames(5);
  EXPECT_GT(g.At().y, y);
  EXPECT_FLOAT_EQ(g.body().velocity().x, FDGamesceneLevel::kForwardSpeed);
}

// The camera follows along x only: y 35.1 and z -90 whether the character is high or low.
TEST(FlapAndLand, CameraKeepsItsHeightWhateverTheCharacterDoes) {
  LevelGame g;
  // Start values beyond any height expected here, so the first sample replaces both.
  float lowest = 1e9f, highest = -1e9f;
  for (int f = 0; f < 150; ++f) {
    // Presses fall on frames 0, 8, 16 and so on up to 56, each released one frame later. From
    // frame 60 there is no more input and the character drops, which gives the camera both a climb
    // and a fall to ignore.
    if (f < 60 && f % 8 == 0) g.engine.input().Queue({rv::InputEvent::Type::PointerDown, {360, 700}});
    if (f < 60 && f % 8 == 1) g.engine.input().Queue({rv::InputEvent::Type::PointerUp, {360, 700}});
    g.Frame();
    // Once the run is over the follow rule is no longer tested.
    if (g.level->m_eModeState != MODE_STATE_LEVEL::INGAME) break;
    const rv::Vec3 cam = rv::Camera::main()->transform().position();
    const rv::Vec3 at = g.At();
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
    EXPECT_FLOAT_EQ(cam.y, FDGamesceneLevel::kCameraY);
    EXPECT_FLOAT_EQ(cam.z, FDGamesceneLevel::kCameraZ);
    EXPECT_NEAR(cam.x, at.x + FDGamesceneLevel::kCameraOffsetX, 1e-2f);
  }
  // Without this, a run that ended at once or flew level would pass the camera checks without
  // testing them.
  EXPECT_GT(highest - lowest, 60.f) << "the character should have climbed and fallen";
}

// Landing upright on a pad scores once; the same pad gives nothing more; a pad met on the side
// (the body, not the feet) loses the run.
TEST(FlapAndLand, LandingUprightScoresOncePerPad) {
  LevelGame g;
  g.Tap();
  // The search starts 100 units behind the character, so a pad beneath it is not skipped.
  rv::GameObject* pad = g.level->m_course->NextPad(g.At().x - 100.f);
  ASSERT_NE(pad, nullptr);
  g.DropOn(pad);
  // Ten frames, a sixth of a second, for the short fall and the contact to be handled.
  g.Frames(10);
  EXPECT_EQ(g.game->m_currentScore, 1);
  EXPECT_TRUE(pad->CompareTag(LevelCourse::kLandedTag));
  EXPECT_NE(g.game->m_eState, GAME_STATE::RESULTS);
  // The pad now carries the landed tag, so the same upright landing must leave the score at 1.
  g.DropOn(pad);
  g.Frames(10);
  EXPECT_EQ(g.game->m_currentScore, 1);

  // A separate game, so the score starts from 0 and no pad has been landed on.
  LevelGame tilted;
  tilted.Tap();
  rv::GameObject* other = tilted.level->m_course->NextPad(tilted.At().x - 100.f);
  // At 90 degrees the character lies on its side, far outside an upright landing, so the same drop
  // ends the run without a point.
  tilted.DropOn(other, 90.f);
  tilted.Frames(10);
  EXPECT_EQ(tilted.game->m_currentScore, 0);
  EXPECT_EQ(tilted.game->m_eState, GAME_STATE::RESULTS);
}
