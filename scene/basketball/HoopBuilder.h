#pragma once
#include "basketball/PhysicalSetup.h"
#include "engine/core/Math.h"

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class BoardManager;

namespace rv::scene {

/// Builds a hoop: root "Hoop" with its BoardManager at world `position`, turned (0, 270, 0)
/// and scaled `scale` the way the modes place it; under it the look, rim points ("Ring"),
/// backboard ("Board"), rim bracket ("Board"), zones ("Entrance", "Exit") and the net; the
/// floor shadow under "ShadowFloor", a top-level frame that lifts the shadow's poses onto
/// `court`'s floor. `mainHoop` false makes a hoop BoardManager::Instance() skips.
/// Everything is owned by the engine.
BoardManager* BuildHoop(Engine& engine, const HoopPhysicsDef& def = {}, Vec3 position = {123, 54, 2},
                        float scale = 120.f, bool mainHoop = true, const CourtPhysicsDef& court = {});

/// Sets the world gravity and bounce threshold of `def`.
void ApplyWorldPhysics(Engine& engine, const CourtPhysicsDef& def = {});
/// The floor: a static box tagged "Die" whose top is def.floorTop. Owned by the engine.
GameObject* BuildFloor(Engine& engine, const CourtPhysicsDef& def = {});

}  // namespace rv::scene
