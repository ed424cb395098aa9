#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/SFXHandler.h"

class RunReport;
namespace rv {
struct AudioClip;
class CircleCollider2D;
class GameObject;
class ParticleEmitter;
class Rigidbody2D;
}  // namespace rv

enum class KPCHAR_STATES : int32_t {
  IDLE = 0, RUN = 1, RUNSTRAIGHT = 2, STEADY = 3, SWOOP = 4, SWOOPUP = 5, POOPRUN = 6, DIE = 7, SUCCESS = 8
};

/// The crowd game's bird: flies back and forth over the runners, dives onto them (a hit is
/// 1 point, 2 when it lands just behind the runner's head) and drops droppings from a pool of
/// kPoopPool made at start. Nothing moves it until a driver calls a state operation. Its
/// object carries a Rigidbody2D and a CircleCollider2D. Reports to m_report (the mini-game's
/// keeper, handed over at set-up); every pointer field is scene data, not owned; the
/// droppings belong to the object pool. Positions and speeds are in play units (PlayScale.h).
class KpCharacter : public rv::Component {
 public:
  static inline rv::InstanceSlot<KpCharacter> instance;

  static constexpr int32_t kPoopPool = 20;
  static constexpr float kTurnX = 5.6f;        ///< units, local: the turning points
  static constexpr float kTopY = 9.f;          ///< units, local: the bounce's top
  static constexpr float kBottomY = -1.f;      ///< units, local: the bounce's bottom
  static constexpr float kPoopRunSpeed = 10.f; ///< units/s towards m_targetVertical
  static constexpr float kPoopScale = 0.7f;
  /// Units: how far behind a runner's x (and 0.05 ahead of it) a hit is worth 2 points.
  static constexpr float kHeadshotBehind = 0.5f, kHeadshotAhead = 0.05f;
  static constexpr float kAnyHeight = -999.f;  ///< PoopRun's "pick a height"

  RunReport* m_report = nullptr;
  rv::GameObject* m_spriteObject = nullptr;
  rv::Component* m_animator = nullptr;           ///< the picture's animation: enabled = playing
  rv::ParticleEmitter* m_objectParticle = nullptr;      ///< burst at a hit
  rv::ParticleEmitter* m_objectParticleChar = nullptr;  ///< burst at the bird's death
  rv::GameObject* m_rootParticle = nullptr;
  const rv::AudioClip* m_audioSwoosh = nullptr;
  int32_t m_currentMode = 0;
  std::string m_poopTemplate;  ///< the dropping's template name, which keys its pool
  rv::GameObject* m_rootPoop = nullptr;
  SFXHandler m_sfxPoopSpawn, m_sfxPoopDie;
  KPCHAR_STATES m_currentState = KPCHAR_STATES::IDLE;
  KPCHAR_STATES m_nextState = KPCHAR_STATES::IDLE;
  rv::GameObject* m_objectHairRoot = nullptr;  ///< where droppings appear
  float m_moveSpeed = 5.f;                     ///< units/s
  float m_moveSpeedVertical = 3.f;             ///< units/s
  float m_moveDirection = 1.f;                 ///< +1 moving left, -1 moving right
  float m_moveDirectionVertical = 0.f;         ///< +1 up, -1 down, 0 none
  float m_defaultScale = 0.8f;
  float m_speedMultiplier = 1.f;
  float m_swoopSpeed = -22.f;                  ///< units/s of a dive; its negation climbing
  float m_maxFlight = 9.f;                     ///< units, local: where a climb ends
  float m_minSpawnRange = 0.f, m_maxSpawnRange = 10.f;
  float m_maxSpeed = 1.5f;
  bool m_hasSpawned = false;                   ///< set once per pass in variant 1
  float m_targetVertical = 0.f;                ///< units, local

  /// The newest dropping (the pool's), or nullptr before the first.
  rv::GameObject* objectBall() const { return objectBall_; }

  // ---- state operations (the driver's) ---------------------------------------------------
  void Run(float maxSpeed);
  void RunStraight(float maxSpeed);
  void Success();
  void Swoop();
  void SwoopUp();
  void SwoopUpReset();
  void RandomSwoop();
  void Poop();
  void PoopDie();
  /// Flies up or down to `forceVertical` (local units; kAnyHeight: a height by level).
  void PoopRun(float forceVertical);
  void Reset();
  void Die();
  void SetMaxSpeed(float maxSpeed);
  void SetDirection(int32_t direction);
  void SetSpawnRange(float minRange, float maxRange);
  void AnimateDeathParticle(rv::GameObject* enemyObject);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
  void OnTriggerEnter2D(rv::Collider2D& other) override;

 private:
  void Touch(rv::GameObject* other);
  /// Back and forth in `state` at a speed factor in [1, maxSpeed], drifting up or down or not.
  void Fly(KPCHAR_STATES state, float maxSpeed, bool drift);
  void HorizontalRun();
  void Bounce();
  void Swoosh() const;
  void Face(float xSign, rv::Vec3 euler);
  void SetVelocity(rv::Vec2 v);
  void Burst(rv::ParticleEmitter* burst, rv::GameObject* at) const;
  int32_t Level() const;
  bool RunOver() const;
  bool RunStartingOrOver() const;
  rv::Rigidbody2D* body_ = nullptr;
  rv::CircleCollider2D* circle_ = nullptr;
  rv::GameObject* objectBall_ = nullptr;
  float stepX_ = 0.f;  // world x before the physics step
};
