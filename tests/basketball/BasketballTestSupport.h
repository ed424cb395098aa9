#pragma once
// A game scene built from the real shell around eight small test modes (positions 0 … 7 of
// the mode list) and the real basketball scene data: hoop, floor, ball templates, effects,
// court. Balls are taken from the real pools and moved by the real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "basketball/BoardManager.h"
#include "basketball/ParticleShootManager.h"
#include "basketball/SBBall.h"
#include "basketball/ShootOutStreak.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "basketball/CourtManager.h"
#include "engine/render/Camera.h"
#include "foundation/ModePosition.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZObjectMgr.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/basketball/BallPrefabs.h"
#include "scene/basketball/BasketballLooks.h"
#include "scene/basketball/HoopBuilder.h"
#include "scene/shell/ShellScene.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "services/OutsideServices.h"

namespace bbtest {

/// A mode that counts its hooks and deactivates itself on unload.
struct PlainMode : FDGamesceneInstance {
  int scores = 0, dies = 0;
  void Gamescene_Score() override { ++scores; }
  void Gamescene_Die() override { ++dies; }
  void Gamescene_Unloadlevel() override { gameObject()->SetActive(false); }
};

/// A timed mode as the ball sees it: the streak and the clock (published by Court).
struct TimedMode : PlainMode, ShootOutStreak {};

inline constexpr int kModeCount = rv::game::kModeCount;
inline constexpr rv::Vec3 kHoopAt{123, 40, 1};  ///< the timed modes' hoop pose
inline constexpr float kHoopScale = 130.f;

/// One game with the basketball scene. `mode`: the current mode position at start.
struct Court {
  rv::Engine engine;
  GameScene* game = nullptr;
  std::vector<PlainMode*> modes;
  BoardManager* hoop_ = nullptr;
  rv::scene::PoolAnchors pools;
  rv::scene::BasketballLooks looks;
  rv::Camera* camera = nullptr;

  explicit Court(int mode = 4) {
    rv::platform::OutsideRecord::Get().Clear();
    rv::ClipSynth::SynthesizeAll(engine.clips());
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.prefs().SetInt("Mode", mode);
    rv::GameObject* cam = engine.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 75, -10});
    camera = cam->AddComponent<rv::Camera>();
    engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>()->m_services = &OutsideServices::Get();

    // The physical court as the game scene has it, and its dressing.
    rv::scene::ApplyWorldPhysics(engine);
    rv::scene::BuildFloor(engine);
    hoop_ = rv::scene::BuildHoop(engine);
    rv::scene::RegisterBallPrefabs(engine);
    pools = rv::scene::BuildPoolAnchors(engine);
    looks = rv::scene::BuildBasketballLooks(engine, kModeCount, cam, nullptr);

    rv::scene::ShellDef def;
    for (int i = 0; i < kModeCount; ++i) {
      rv::GameObject* g = engine.CreateObject("Mode" + std::to_string(i));
      PlainMode* m = nullptr;
      if (i == 1 || i == 3) {
        auto* t = g->AddComponent<TimedMode>();
        ShootOutStreak::Publish(i == 1 ? ShootOutStreak::Kind::ShootOut : ShootOutStreak::Kind::ThreePoint, t);
        m = t;
      } else {
        m = g->AddComponent<PlainMode>();
      }
      m->GameName = "Mode" + std::to_string(i);
      m->GameType = i == 0 ? GAME_TYPE::LEVEL : GAME_TYPE::ENDLESS;
      modes.push_back(m);
      def.modes.push_back(m);
    }
    def.court = looks.court;
    def.prefabBall = pools.ball;
    def.prefabShadow = pools.shadow;
    def.prefabHitParticle = pools.spark;
    game = rv::scene::BuildShell(engine, def).game;
    Frame();
    game->StartGame();
    Frame();
    hoop().transform().SetPosition(kHoopAt);
    hoop().transform().SetLocalScale({kHoopScale, kHoopScale, kHoopScale});
    hoop().EnableBoard();
    Frame();
  }

  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  BoardManager& hoop() { return *hoop_; }
  ParticleShootManager& fx() { return *looks.effects; }
  TimedMode& timed(int position) { return *static_cast<TimedMode*>(modes[static_cast<size_t>(position)]); }

  /// The middle of the ring in world units, for the hoop at kHoopAt scaled `scale`.
  rv::Vec2 RingCentre(float scale = kHoopScale) const {
    const HoopPhysicsDef d;
    return {kHoopAt.x + d.ringX * scale, kHoopAt.y + d.ringY * scale};
  }

  /// A ball from the pool, held at `spot` the way the modes hold it.
  SBBall* TakeBall(rv::Vec2 spot, int look = 0) {
    rv::GameObject* g = ZObjectMgr::Instance()->Spawn2D(rv::scene::kBallTemplate, spot);
    SBBall* b = g->GetComponent<SBBall>();
    b->ResetBall();
    b->EnableBall(look);
    return b;
  }
  /// A ball released at `at` moving at `velocity` (no throw force, no spin), falling with
  /// `gravityScale` × the world gravity.
  SBBall* Release(rv::Vec2 at, rv::Vec2 velocity, float gravityScale = 0.f, int look = 0) {
    SBBall* b = TakeBall(at, look);
    b->m_rigidbody->SetBodyType(rv::BodyType::Dynamic);
    b->m_rigidbody->SetGravityScale(gravityScale);
    b->m_rigidbody->SetVelocity(velocity);
    return b;
  }
  /// Straight down through the middle of the ring: touches neither rim nor board.
  SBBall* Swish() { return Release(RingCentre() + rv::Vec2{0, 60}, {0, -250}, 0.f); }
  /// Frames until `ball` has landed (its shot is over) or `maxFrames` passed.
  void RunUntilLanded(SBBall* ball, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && ball->m_IsStillAlive; ++i) Frame();
  }
  /// Frames until the ball has scored or landed.
  void RunUntilScoredOrLanded(SBBall* ball, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && ball->m_IsStillAlive && !ball->m_DidScore; ++i) Frame();
  }
  /// Sets the current mode's stored attempt count.
  void SetAttempts(int32_t a) {
    engine.prefs().SetInt(game->m_scriptGamesceneInstance->AttemptsKey(), a);
  }

  /// Sources of the sound pool now playing `clipName`.
  int Playing(const char* clipName) const {
    int n = 0;
    for (rv::AudioSource* s : ZAudioMgr::Instance()->m_listAudioSource())
      if (s && s->isPlaying() && s->clip() && s->clip()->name == clipName) ++n;
    return n;
  }
};

}  // namespace bbtest
