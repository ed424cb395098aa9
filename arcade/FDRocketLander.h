#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
class ParticleEmitter;
class Rigidbody2D;
struct AudioClip;
}  // namespace rv
class LandingPads;
class LRCharacter;

/// The lander: a rocket that thrusts up its own axis while the finger is down and is steered
/// by dragging sideways, one degree per screen pixel, relative to the angle it kept at the
/// last release. The pointer is read in the physics step. The rocket carries an LRCharacter:
/// touching the lit pad softly and upright is a point (and lights the next pad), touching the
/// ground, a pad too hard or too tilted, or leaving the play area loses the run. A full tank
/// holds m_fuelSeconds of thrust and each landing fills it again.
/// Placed in the scene (owned by its object); every reference below is to a scene object.
class FDRocketLander : public FDGamesceneInstance {
 public:
  /// Thrust: the rocket's up axis × this × the physics step, as a force (mass × units/s²).
  static constexpr float kThrust = 2000.f;
  static constexpr float kGravityScale = 2.f;       ///< while flying
  static constexpr float kWreckGravityScale = 10.f; ///< once the run is lost: the wreck drops

  // Scene data, in declaration order.
  rv::GameObject* m_rootRocket = nullptr;       ///< where the rocket starts
  rv::Rigidbody2D* m_rigidbodyRocket = nullptr; ///< the rocket's body (its object is the rocket)
  rv::GameObject* m_rocketBoost = nullptr;      ///< exhaust flame, shown while thrusting
  float m_currentMousePos = 0;                  ///< rocket angle minus pointer x at the last press
  float m_currentRocketRotation = 0;            ///< degrees: the angle kept from the last release

  // What completes the game; scene data.
  LandingPads* m_pads = nullptr;
  LRCharacter* m_character = nullptr;           ///< on the rocket
  rv::Vec2 m_playMin{-180, -20};                ///< world units: leaving this box loses the run
  rv::Vec2 m_playMax{180, 640};
  float m_launchBelow = 18.f;                   ///< units from the rocket's start down to the launch pad's top
  float m_worldGravity = 100.f;                 ///< units/s², set at each run's set-up
  float m_fuelSeconds = 6.f;                    ///< seconds of thrust in a full tank
  rv::GameObject* m_fuelGauge = nullptr;        ///< its x scale shows the tank (1 full); its parent shows during a run
  rv::ParticleEmitter* m_sparks = nullptr;      ///< burst at a crash, at the rocket
  rv::GameObject* m_hint = nullptr;             ///< how to play: a first run, until its first press
  const rv::AudioClip* m_audioThrust = nullptr; ///< looped while thrusting
  const rv::AudioClip* m_audioLand = nullptr;
  const rv::AudioClip* m_audioCrash = nullptr;

  /// Seconds of thrust left in the tank.
  float fuel() const { return fuel_; }
  /// Thrust is on in this physics step.
  bool thrusting() const { return thrusting_; }
  /// The rocket's angle about z in (−180, 180], degrees.
  float RocketAngle() const;
  rv::Vec2 RocketVelocity() const;
  /// The rocket has been lost in this run (crash or out of the play area).
  bool wrecked() const { return wrecked_; }

  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

  void Gamescene_ButtonDown() override;
  void Gamescene_Die() override;
  void Gamescene_Score() override;
  void Gamescene_Setuplevel(bool hardreset) override;
  /// The mode shows its own hint.
  bool UsesShotTutorial() const override { return false; }
  void Gamescene_Unloadlevel() override;

 private:
  bool RunLive() const;
  void Press(float pointerX);
  void Hold(float pointerX, float step);
  void Release(float pointerX);
  void SetThrust(bool on);
  void ShowFuel();

  bool following_ = false;   // the press being held steers the rocket
  bool thrusting_ = false;
  bool wrecked_ = false;
  bool runStarted_ = false;
  float fuel_ = 0;
  // Presses and releases of a frame that ran no physics step, kept for the next step.
  int64_t steppedFrame_ = -1;
  bool pendingDown_ = false, pendingUp_ = false;
};
