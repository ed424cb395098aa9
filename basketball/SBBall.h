#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/BallType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "shell/BallDisplay.h"
#include "shell/PooledBall.h"

namespace rv {
class CircleCollider2D;
class Rigidbody2D;
class TrailRenderer;
struct AudioClip;
}  // namespace rv

/// The basketball (and every display ball: title, shop, rack). A playing ball lives in the
/// object pool and cycles: held (ResetBall + EnableBall: kinematic, scale 85) → charging
/// (AnimateBall: squash and sink) → in flight (ShootBall: dynamic, trail on) → scored and/or
/// dead (first floor contact) → fading (1.5 s wait, 0.1 s shrink) → pooled again.
///
/// In flight it decides the shot by itself. A basket is the ball's centre coming down through
/// a hoop: across the line of its "Entrance" zone, then of its "Exit" zone, both downward,
/// judged on each physics step's path (BasketLine), so neither a rising nor a fast ball can
/// fake one, and a ball that came up into the net from below never scores. A basket is worth
/// 3 when clean (no "Ring"/"Board" contact) in the endless modes, 1 otherwise; points go
/// through the scene's RunReport::Score by the current mode position. The shot ends as a miss when the
/// ball lands on the floor ("Die"), leaves m_playArea or comes to rest anywhere else without
/// having scored; it damps rebounds, plays bounce sounds and sparks and drives its shadow.
///
/// Owned by its object. Every pointer field is scene data (objects owned by the engine,
/// clips by its ClipLibrary) held without ownership. Prop balls (m_isProps) only show looks.
class SBBall final : public rv::Component, public BallDisplay, public PooledBall {
 public:
  // ---- scene data and state, in declaration order -------------------------------------------
  std::vector<BallType> m_listOfBallTypes;  ///< index = ball number (shop, selected ball)
  std::string m_tag;                ///< "", "Entrance" (passed the upper zone), "EXIT" (scored)
  bool m_isProps = false;           ///< display ball: shows a look, never plays
  bool m_DidScore = false;          ///< the current shot scored
  bool m_IsStillAlive = false;      ///< the current shot is in play
  bool m_isRingless = true;         ///< no ring or board touched yet
  rv::GameObject* m_fakeShadow = nullptr;       ///< floor shadow (from the pool; props: scene)
  const rv::AudioClip* m_audioRingSfx = nullptr;  ///< not played
  const rv::AudioClip* m_audioShoot = nullptr;    ///< played on the throw
  const rv::AudioClip* m_audioCharge = nullptr;   ///< played while charging
  int32_t preDefinedScore = 1;      ///< step-back value of a basket, written at the throw
  std::vector<const rv::AudioClip*> m_listAudioBall;  ///< bounce sounds of the active look
  int32_t m_activeBall = 0;         ///< index of the active look
  float m_slowMoTimer = 0.f;        ///< not used

  // Components of the ball object the behaviour drives (scene data; null on props).
  rv::Rigidbody2D* m_rigidbody = nullptr;
  rv::CircleCollider2D* m_collider = nullptr;
  rv::TrailRenderer* m_trail = nullptr;
  /// World box of the court, scene units: a ball in flight outside it can never come back.
  rv::Bounds2D m_playArea{{-1e9f, -1e9f}, {1e9f, 1e9f}};

  // ---- constants (scene units, seconds, degrees) --------------------------------------------
  static constexpr float kHeldScale = 85.f;              ///< uniform local scale, held and flying
  static constexpr rv::Vec3 kChargeScale{100, 20, 100};  ///< fully squashed
  static constexpr float kChargeSeconds = 1.15f;         ///< squash time at sensitivity 1
  static constexpr float kMaxChargeSeconds = 3.f;        ///< squash time cap
  static constexpr float kChargeSink = 4.f;              ///< local-y drop while squashing
  static constexpr float kChargeVolume = 0.5f;
  static constexpr rv::Vec3 kChargeGlowOffset{3, 10, 0}; ///< glow at position − this
  static constexpr float kUnsquashSeconds = 0.05f;       ///< back to kHeldScale at the throw
  static constexpr int32_t kTorqueRange = 105000;        ///< torque drawn in [−range, range)
  static constexpr float kTrailStartWidth = 15.f;
  static constexpr rv::Vec3 kScoreEffectOffset{0, 20, 0};  ///< effects at position + this
  static constexpr float kSparkSpeed = 100.f;            ///< rebound vy above this: spark
  static constexpr float kSoundSpeed = 40.f;             ///< rebound vy above this: bounce sound
  static constexpr float kFadeWait = 1.5f;               ///< after the first floor contact
  static constexpr float kShrinkSeconds = 0.1f;
  static constexpr int32_t kRandomDivisorAttempts = 60;  ///< below: random ring/board divisor
  static constexpr int32_t kFastReboundAttempts = 90;    ///< from here: divisor 0.95
  static constexpr float kMinRandomDivisor = 0.95f;
  static constexpr float kMaxRandomDivisor = 1.3f;
  static constexpr float kMidDivisor = 1.1f;
  static constexpr float kFastDivisor = 0.95f;
  static constexpr float kRestSpeed = 5.f;               ///< units/s: slower than this is at rest ...
  static constexpr float kRestSeconds = 1.f;             ///< ... for this long: the shot is over

  // ---- operations -----------------------------------------------------------------------------
  /// Shows look `p_ball` (index inside m_listOfBallTypes) and, for a playing ball, takes a
  /// new shadow from the "BallShadow" pool (the previous one is left as it is).
  void EnableBall(int32_t p_ball) override;
  int32_t BallTypeCount() const override { return static_cast<int32_t>(m_listOfBallTypes.size()); }
  /// Back to the held state: kinematic, still, scale 85, trail off, shot flags cleared,
  /// m_activeBall = the selected ball (the visible look is changed by EnableBall).
  void ResetBall();
  /// Resets, then squashes and sinks over min(1.15 / sensitivity, 3) s with the charge sound
  /// and the ground glow.
  void AnimateBall(float p_curSensistivity);
  /// Throws: detached, dynamic, `p_force` and a random torque added once as continuous
  /// forces (Δv = force × fixed step ÷ mass on the next step), trail on, throw sound.
  void ShootBall(rv::Vec2 p_force);
  /// The active look (m_activeBall must index m_listOfBallTypes).
  const BallType& GetActiveBall() const;
  /// Ring/board rebound divisor by the mode's stored attempts (random below 60).
  float GetValue();
  /// Divides the velocity by the active look's floor divisor.
  void BounceEffect();
  /// Floor contact: a miss for the current mode position (or the timed modes' streak reset).
  void Die();
  /// Scoring by mode position 0 … 6 (P = position + (0, 20, 0)).
  void ScoreEffect1();
  void ScoreEffect2();
  void ScoreEffect3(int32_t p_score);
  void ScoreEffect4(int32_t p_score);
  void ScoreEffect5(int32_t p_score);
  void ScoreEffect6(int32_t p_score);
  void ScoreEffect7(int32_t p_score);
  /// Fade-out of a dead ball: shrink over 0.1 s, then ShrinkObj.
  void DisableObj();
  /// Deactivates the ball and its shadow.
  void ShrinkObj();

  /// PooledBall: the shot is no longer in play.
  void MarkFree() override { m_IsStillAlive = false; }

  /// The floor divisor of a material (1.1, 1.5, 2.0).
  static float FloorDivisor(BallMaterial m);

  // ---- lifecycle ------------------------------------------------------------------------------
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;  ///< basket lines and the end of a shot, on the last step's path
  void OnDisable() override;
  void OnCollisionEnter2D(const rv::Collision2D& c) override;

 private:
  void FollowPath(rv::Vec2 from, rv::Vec2 to);
  void Score();
  /// The shot is over without a floor contact (lost or at rest): a miss unless it scored.
  void EndShot();
  void StreakScore(int32_t modePosition);
  void StartFadeOut();
  void PlayBounceSound();
  void SetTrail(bool on);

  rv::Vec2 lastCentre_{};    // where the previous fixed step left the ball
  bool tracking_ = false;    // lastCentre_ belongs to this flight
  bool fromBelow_ = false;   // the centre came up into a net: this shot never scores
  float restSeconds_ = 0.f;  // how long the ball has been at rest off the floor
};
