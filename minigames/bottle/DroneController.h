#pragma once
#include "engine/core/Component.h"
#include "minigames/bottle/BallDirection.h"

namespace rv {
struct AudioClip;
}

/// The drone of the bottle course, a moving platform the bottle can ride: it flies left or
/// right between heights −10 and 31 of its parent's frame (a course scales the flight by the
/// drone's parent; unparented they are world units), turns round on every bump, stops when the bottle lands on
/// it and flies faster with every bottle carried. Needs a Rigidbody2D on its object; the clip
/// is owned by the engine's clip library.
class DroneController : public rv::Component {
 public:
  static constexpr float MIN_DRONE_SPEED = 2.f;  ///< units per second
  static constexpr float MAX_DRONE_SPEED = 4.f;  ///< units per second
  static constexpr float kTopY = 31.f;           ///< units of its parent: above it, it descends
  static constexpr float kBottomY = -10.f;       ///< units of its parent: below it, it climbs

  BallDirection m_curDirection = BallDirection::LEFT;
  float m_droneXMoveSpeed = 5.f;       ///< units per second
  float m_droneYMoveSpeed = -5.f;      ///< units per second
  float m_droneMoveProgression = 0.f;  ///< units per second added to the drawn speeds
  const rv::AudioClip* m_hitSfx = nullptr;

  /// The drone registered for the loaded scene, or nullptr.
  static DroneController* instance();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// The bottle ("WaterBottle") lands: the drone stops and holds it. Any other bump turns it.
  void OnCollisionEnter2D(const rv::Collision2D& c) override;

  void BottleLanded();
  /// A new run: the carried-bottle speed-up is forgotten.
  void Die() { m_droneMoveProgression = 0.f; }

 private:
  float DrawSpeed();
};
