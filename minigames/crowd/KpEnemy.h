#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class RunReport;
namespace rv {
struct AudioClip;
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class TextLabel;
}  // namespace rv

enum class KPENEMY_STATES : int32_t { IDLE = 0, RUN = 1, RUNFAST = 2, DIE = 3 };
enum class KPENEMY_ANIM_STATES : int32_t {
  RUNNING = 0, SKATEBOARD = 1, UMBRELLA = 2, PLACKARD = 3, BIRD = 4, BOSS = 5, SKATEBOARD_UMBRELLA = 6
};

/// A runner of the crowd game: crosses the crowd's strip chanting, carries props, dies when a
/// dropping ("Player") lands on it (the dropping then sticks to it), and in variants 0-3 ends
/// the run by escaping past the edge. Its object carries a Rigidbody2D, a BoxCollider2D and
/// the tag "Enemy". Reports to m_report (the mini-game's keeper, handed over at set-up);
/// every pointer field is scene data, not owned.
class KpEnemy : public rv::Component {
 public:
  static constexpr float kTurnX = 5.6f;      ///< units, local: past it a runner is at the edge
  static constexpr float kEscapeX = 6.6f;    ///< units, local: past it (variants 0-3) it escaped
  static constexpr float kTopY = -1.5f;      ///< units, local: above it no vertical drift
  static constexpr float kBottomY = -5.f;    ///< units, local: at or below it no vertical drift
  static constexpr float kChantScale = 0.01f;
  static constexpr int32_t kLastEscapeVariant = 3;  ///< variants above it turn at the edge

  RunReport* m_report = nullptr;
  const rv::AudioClip* m_audioDie = nullptr;
  rv::TextLabel* m_textChant = nullptr;     ///< on its own child object
  rv::GameObject* m_objectPicture = nullptr;  ///< the scaled picture; nullptr: the runner's object
  KPENEMY_STATES m_currentState = KPENEMY_STATES::IDLE;
  float m_moveSpeedMultiplier = 1.f;
  float m_moveSpeedMultiplierVertical = 0.f;  ///< units/s
  float m_moveSpeed = 2.f;                    ///< units/s
  float m_moveDirection = 1.f;                ///< +1 moving left, -1 moving right
  float m_currentScale = 1.f;
  int32_t m_currentMode = 0;
  rv::GameObject* m_objectUmbrella = nullptr;
  rv::GameObject* m_objectSkateboard = nullptr;
  rv::GameObject* m_objectPlackard = nullptr;
  rv::GameObject* m_objectBird = nullptr;
  rv::GameObject* m_objectHair = nullptr;  ///< the dropping stuck on the runner (borrowed from its pool)
  rv::GameObject* ballObject = nullptr;    ///< the same

  /// Runs again: speed factor, direction (+1 left, -1 right) and vertical speed (units/s);
  /// solid, upright, no gravity, chant shown. `deleteHair` switches off and forgets a stuck
  /// dropping.
  void Reset(int32_t direction, float speed, float verticalSpeed, bool deleteHair);
  void RunFast();
  /// Hit: the box becomes a trigger, rotation free, chant hidden, the die sound (once).
  void Die();
  void SetAnimState(int32_t state);
  void SetPlackard(bool visible);
  /// The bird prop: on (the skateboard off) or off.
  void SetGriphon(bool visible);
  /// A random picture scale in [minScale, maxScale].
  void SetMinMaxScale(float minScale, float maxScale);
  /// A cheer of team `currentbird` (0-8); another team leaves the text as it is.
  void SetChant(int32_t currentbird);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
  void OnTriggerEnter2D(rv::Collider2D& other) override;

 private:
  bool RunOver() const;
  rv::GameObject* Picture() const;
  void Stick(rv::GameObject* dropping);
  rv::Rigidbody2D* body_ = nullptr;
  rv::BoxCollider2D* box_ = nullptr;
};
