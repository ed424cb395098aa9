#pragma once
// The lander mode as the game builds it, inside the real shell, driven one headless frame at
// a time through the engine's input queue.
#include <gtest/gtest.h>

#include <cmath>

#include "arcade/FDRocketLander.h"
#include "arcade/LandingPads.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/arcade/LanderScene.h"
#include "scene/shell/ShellScene.h"
#include "services/OutsideServices.h"
#include "shell/GameScene.h"

namespace landertest {

struct LanderGame {
  rv::Engine engine;
  GameScene* game = nullptr;
  FDRocketLander* lander = nullptr;
  static constexpr float kPlayY = 700.f;  ///< screen y of the presses: the play area

  /// `start`: from the title into a run, ready for the first press.
  explicit LanderGame(bool start = true) {
    rv::platform::OutsideRecord::Get().Clear();
    engine.prefs().SetInt("PrivacyOk", 1);
    auto* mgr = engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>();
    mgr->m_services = &OutsideServices::Get();
    lander = rv::scene::BuildRocketLander(engine);
    rv::scene::ShellDef def;
    def.modes = {lander};
    game = rv::scene::BuildShell(engine, def).game;
    Frame();
    if (!start) return;
    game->StartGame();
    Frame();
  }

  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Down(float x) { engine.input().Queue({rv::InputEvent::Type::PointerDown, {x, kPlayY}}); }
  void Move(float x) { engine.input().Queue({rv::InputEvent::Type::PointerMove, {x, kPlayY}}); }
  void Up(float x) { engine.input().Queue({rv::InputEvent::Type::PointerUp, {x, kPlayY}}); }

  rv::Rigidbody2D& rocket() { return *lander->m_rigidbodyRocket; }
  rv::Vec3 RocketAt() { return rocket().gameObject()->transform().position(); }
  /// Puts the rocket at `at` (world units), upright or tilted, moving at `velocity`.
  void Place(rv::Vec2 at, rv::Vec2 velocity, float angle = 0.f) {
    rocket().gameObject()->transform().SetPosition({at.x, at.y, 0});
    rocket().gameObject()->transform().SetEulerAngles({0, 0, angle});
    rocket().SetVelocity(velocity);
    rocket().SetAngularVelocity(0);
  }
};

}  // namespace landertest
