#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class BallDisplay;
namespace rv {
struct AudioClip;
class GameObject;
class ParticleEmitter;
class Rigidbody2D;
}  // namespace rv

/// The flying character of the flappy run and of flap-and-land: flaps by the game scene's
/// flight profile and the current shop item's flip animation, falls faster than it rises,
/// scores through a pole's gap ("Coin"), collects coins ("Cat"), and dies on a pipe ("Enemy")
/// or the floor ("Floor"). Its object carries a Rigidbody2D, a collider and the tag "Player".
/// Reports to the scene's RunReport. Every pointer field is scene data, not owned.
class FDCharacter : public rv::Component {
 public:
  /// This game's own: the looks of the player's balls, by item id (the character is the
  /// selected ball).
  BallDisplay* m_look = nullptr;
  rv::GameObject* m_objectTrail = nullptr;          ///< switched on by Reset
  const rv::AudioClip* m_audioFlap = nullptr;
  rv::ParticleEmitter* m_particleSystem = nullptr;  ///< feathers, on its own object
  bool isWarpTime = false;                          ///< while set, the drag decays to 0
  rv::GameObject* currentCoinObject = nullptr;      ///< the coin being collected
  const rv::AudioClip* m_audioBumpCoin = nullptr;
  const rv::AudioClip* m_audioHit = nullptr;        ///< played on a fatal hit (this game's own)

  static constexpr float kFallForce = 300.f;        ///< downward force while falling, mass × units/s²
  static constexpr float kWarpDragDecay = 50.f;     ///< drag lost per second while isWarpTime
  static constexpr float kCoinFlyOffsetX = 120.f;   ///< where a collected coin flies, from the camera
  static constexpr float kCoinFlyOffsetY = 100.f;
  static constexpr float kCoinFlySeconds = 0.4f;

  /// Upright, unit scale, trail on.
  void Reset();
  /// Wears the look of ball `item` (the modes call it at set-up with the selected ball).
  void ShowLook(int32_t item);
  /// One flap (particles, flip animation, the profile's velocity and turn, the flap sound).
  void Flap();
  /// Stops the body and reports one point that may become the best (landing sensor).
  void Land();
  /// The run is lost (once: nothing while the game scene is on its results).
  void Die();
  /// Cancels the character's tweens and turns it nose-down.
  void DipDown();
  /// Makes the body dynamic (for bindings).
  void Move();
  void BackInTime();
  /// Turns by +150 (for bindings).
  void Rotate();
  /// Cancels the character's tweens and turns it to (0, 0, -90) (for bindings).
  void FlipDown();

  /// The body on this object (nullptr when the scene gave none).
  rv::Rigidbody2D* body() const { return body_; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
  void OnTriggerEnter2D(rv::Collider2D& other) override;

 private:
  void CollectCoin(rv::GameObject* coin);
  void Squash();
  rv::Rigidbody2D* body_ = nullptr;
};
