#pragma once

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class ParticleShootManager;

namespace rv::scene {

/// Builds the shot feedback: the three basket bursts, the classic burst, the charge glow, the
/// camera-flash burst in the stands, the points and cheer texts and the white flash (under
/// `camera` when given, so it covers the view), with ParticleShootManager on "ShotEffects".
/// Owned by the engine.
ParticleShootManager* BuildShotEffects(Engine& engine, GameObject* camera = nullptr);

}  // namespace rv::scene
