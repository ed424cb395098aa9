#pragma once
#include "basketball/PhysicalSetup.h"
#include "scene/basketball/BallPrefabs.h"

namespace rv {
class ColorTarget;
class Engine;
class GameObject;
}  // namespace rv
class BoardManager;
class CourtManager;
class ParticleShootManager;

namespace rv::scene {

/// What the basketball part of the game scene is built from.
struct BasketballSceneDef {
  BallPhysicsDef ball;
  HoopPhysicsDef hoop;
  CourtPhysicsDef court;
  int modeCount = 8;                    ///< court looks, one per mode position
  GameObject* camera = nullptr;         ///< the main camera's object (carries the white flash)
  ColorTarget* modeText = nullptr;      ///< the mode-name text the court colours
};

/// The basketball objects of the game scene (all owned by the engine).
struct BasketballScene {
  BoardManager* hoop = nullptr;         ///< the main hoop (modes place it)
  CourtManager* court = nullptr;        ///< → GameScene::m_court
  ParticleShootManager* effects = nullptr;
  GameObject* floor = nullptr;
  PoolAnchors pools;                    ///< → GameScene::m_prefabBall / m_prefabShadow / m_prefabHitParticle
};

/// Sets the world physics, registers the ball templates and builds floor, arena, hoop, shot
/// effects and the pool anchors. Call once while building the game scene, before GameScene
/// starts (it fills the pools from the anchors).
BasketballScene BuildBasketballScene(Engine& engine, const BasketballSceneDef& def = {});

}  // namespace rv::scene
