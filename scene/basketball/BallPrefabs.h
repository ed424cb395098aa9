#pragma once
#include "basketball/PhysicalSetup.h"
#include "engine/core/Math.h"

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class BallContainer;
class SBBall;

namespace rv::scene {

/// Template and pool names ("Prefabs/" + name).
inline constexpr const char kBallTemplate[] = "BasketBall";
inline constexpr const char kShadowTemplate[] = "BallShadow";
inline constexpr const char kSparkTemplate[] = "BallSpark";

/// Registers "Prefabs/BasketBall" (a playing ball with every look), "Prefabs/BallShadow" and
/// "Prefabs/BallSpark" (the impact spark) with the engine's resources.
void RegisterBallPrefabs(Engine& engine, const BallPhysicsDef& def = {}, const CourtPhysicsDef& court = {});

/// The objects whose names give GameScene its three pools (m_prefabBall, m_prefabShadow,
/// m_prefabHitParticle). They are empty, active nodes: the pool puts its copies under them.
/// The shadow node stands on the floor, so a shadow spawned at local (0, 0, 0) lies on it.
struct PoolAnchors {
  GameObject* ball = nullptr;
  GameObject* shadow = nullptr;
  GameObject* spark = nullptr;
};
PoolAnchors BuildPoolAnchors(Engine& engine, const CourtPhysicsDef& court = {});

/// A playing ball at the top level, inactive, as the ball template makes it: SBBall with the
/// 49 looks (BallType list), kinematic Rigidbody2D, CircleCollider2D, trail; tag "BALL"; its
/// play area from `court`. Owned by the engine.
SBBall* BuildPlayingBall(Engine& engine, const BallPhysicsDef& def = {}, const CourtPhysicsDef& court = {});
/// A display ball (m_isProps) under `parent` at local `position`: looks only, no body. Its
/// visual radius is `radius` scene units at the held scale. Owned by the engine.
SBBall* BuildPropBall(Engine& engine, GameObject* parent, Vec3 position, float radius = 10.f);
/// The shoot-out rack: `count` prop balls in a row, `spacing` apart, on a rail, under `parent`
/// at local `position`, with BallContainer on the rack object; the rail stands on two posts
/// `standHeight` scene units tall (0: none). Owned by the engine.
BallContainer* BuildBallRack(Engine& engine, GameObject* parent, Vec3 position, int count = 4,
                             float spacing = 22.f, float radius = 10.f, float standHeight = 0.f);

}  // namespace rv::scene
