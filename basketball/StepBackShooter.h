#pragma once

namespace rv {
class GameObject;
}
class SBBall;

/// What the step-back mode shows the effects manager: the ball it holds and its gliding spot,
/// so the charge glow follows the shooter. FDStepBack implements it and publishes its live
/// instance at creation (Publish(this) in Awake, Publish(nullptr) in OnDestroy).
class StepBackShooter {
 public:
  virtual ~StepBackShooter() = default;
  /// The held ball, or nullptr. Not owned.
  virtual SBBall* HeldBall() const = 0;
  /// The gliding spawn point. Not owned.
  virtual rv::GameObject* SpawnPoint() const = 0;

  /// Makes `live` the step-back mode of the running engine (nullptr withdraws it).
  static void Publish(StepBackShooter* live);
  /// The live step-back mode of the running engine, or nullptr.
  static StepBackShooter* Live();
};
