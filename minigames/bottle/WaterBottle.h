#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RunReport;
namespace rv {
struct AudioClip;
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace rv

/// The water bottle of the bottle course. A driver throws it (Flip), it touches a numbered
/// platform further on than the level (state 2), and when it settles upright by the rules of
/// the course's variant it scores one point and is reset; touching a "Die" or "Lava" object,
/// a platform already passed, the lava's rise, a failed full flip or a return to the spinner
/// shelf it came from loses the run.
///
/// Lengths are in the course's units: under a scaled course root (PlayScale) the centre of
/// mass, the bounds box and the lava's reach scale with it.
///
/// Needs a Rigidbody2D and a BoxCollider2D on its object. The run report (the keeper of the
/// game the bottle plays in) and every referenced object are not owned; the variant is the
/// report's current mode.
class WaterBottle : public rv::Component {
 public:
  // Flip states.
  static constexpr int32_t kResting = 0;
  static constexpr int32_t kFlipped = 1;
  static constexpr int32_t kTouched = 2;
  static constexpr int32_t kDead = 3;
  // Variants.
  static constexpr int32_t kModeStrict = 7;
  static constexpr int32_t kModeLoose = 10;
  static constexpr int32_t kModeCap = 11;
  static constexpr int32_t kModeSpin100 = 12;
  static constexpr int32_t kModeFullFlip = 13;
  static constexpr int32_t kModeLava = 14;
  static constexpr int32_t kModeSpinner = 15;
  /// From this level on a touch no longer damps the bottle.
  static constexpr int32_t kNoDampLevel = 1000;
  static constexpr rv::Vec2 kCenterOfMass{0.f, -0.5f};  ///< units, in the bottle's frame
  static constexpr float kCollidersOffSeconds = 0.2f;   ///< after a throw
  static constexpr float kTurnUprightSeconds = 0.2f;
  static constexpr float kSinkDepth = 2.f;              ///< units, in a lava death
  static constexpr float kSinkSeconds = 0.5f;
  static constexpr float kLavaReach = 2.f;              ///< units above the lava's top

  int32_t isFlipped = kResting;
  int32_t isGrounded = 0;  ///< ground contacts, read by GroundedRoutine
  const rv::AudioClip* m_audioDieBurn = nullptr;
  float m_angularVelocity = 0.f;  ///< degrees per second, as last read by the settle test
  rv::GameObject* m_objectSmokeParticle = nullptr;
  rv::GameObject* m_objectDie = nullptr;  ///< the lava surface, with a box collider
  rv::GameObject* m_lastTouched = nullptr;
  bool isFullFlip = false;
  RunReport* m_report = nullptr;

  /// The bottle registered for the loaded scene, or nullptr.
  static WaterBottle* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
  /// A "Coin" trigger is switched off and one coin added.
  void OnTriggerEnter2D(rv::Collider2D& other) override;

  // ---- what a driver calls ---------------------------------------------------------------
  /// In the air: dynamic, its own collider off for 0.2 s so the throw clears the platform.
  void Flip();
  /// Gravity scale `g`; angular drag 1 for 8, else 0.4.
  void SetGravity(float gravityValue);
  void SetAngularDrag(float value);
  /// Resting: tweens cancelled, centre of mass (0, −0.5), burn and smoke off, kinematic and
  /// still, no full flip seen.
  void Reset();

  // ---- the rules (public for the checker and for tests) ----------------------------------
  /// Scores when the landing counts (not in RESULTS, within the last platform's bounds);
  /// true when the frame's settle tests are over (a landing, or a loss on the spinner).
  bool Land();
  /// The bottle rests on its cap: scores and turns it to 180 when it lies within bounds.
  bool ReverseLand();
  /// Over the last touched platform (x strictly inside its colliders' reach, y above it).
  bool isWithinBounds() const;
  bool isNearLava() const;
  /// The lava death: once per death the burn sound, the sink and the smoke.
  void DieInLava();
  /// No caller in the course: more than one ground contact loses.
  void GroundedRoutine();

 private:
  RunReport* report() const;
  int32_t Mode() const;
  rv::Rigidbody2D* Body() const;
  void EnableColliders();
  void Score();
  void Stop();
  /// The variant's settle test for a bottle in state 2.
  void Settle();
  bool burning_ = false;
};
