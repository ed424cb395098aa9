#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class RunReport;
namespace rv {
class GameObject;
class Rigidbody2D;
class TextLabel;
}  // namespace rv

/// A target bird of the arrow game: takes `hp` arrows ("Arrow" triggers), the last one kills
/// it (1 point, 2 for a headshot) and it falls with the arrows stuck in it; Reset brings it
/// back. Its object carries a Rigidbody2D. Reports to m_report (the mini-game's keeper,
/// handed over at set-up); the list of live birds is the driver's; every pointer field is
/// scene data, not owned; arrows are the driver's pool's.
class Bird : public rv::Component {
 public:
  static constexpr float kHitRoutineDelay = 0.03f;  ///< seconds after a hit the arrow sticks
  static constexpr float kHeadshotRange = 0.3f;     ///< units from m_rootHeadshot: a headshot kill
  static constexpr float kHeadshotLogRange = 0.4f;  ///< units: a non-lethal hit near the head
  static constexpr float kStuckArrowTurn = 45.f;    ///< degrees
  static constexpr float kStuckArrowScale = 0.8f;
  static constexpr float kHitSlowdown = 1.f;        ///< units/s to the left per non-lethal hit

  RunReport* m_report = nullptr;
  std::vector<rv::GameObject*>* m_listBirds = nullptr;  ///< the live birds (the driver's)
  rv::GameObject* m_objectRootArrows = nullptr;         ///< the parent of loose arrows
  rv::Component* m_animator = nullptr;                  ///< the wings' animation
  bool m_isAlive = true;
  rv::TextLabel* m_textChant = nullptr;
  rv::GameObject* m_objectArrow = nullptr;   ///< the arrow that killed it
  rv::GameObject* m_objectArrow2 = nullptr;  ///< an arrow that did not
  rv::GameObject* m_rootHeadshot = nullptr;
  int32_t hp = 1;
  int32_t currenthp = 1;

  /// A cheer of team `currentbird` (0-8); another team leaves the text as it is.
  void SetChant(int32_t currentbird);
  /// Alive again with `hp` hit points, no gravity; the stuck arrows go back to
  /// m_objectRootArrows, dynamic, and are forgotten.
  void Reset();
  /// The stored arrows stick in the bird (runs kHitRoutineDelay after a hit).
  void HitRoutine();

  void Awake() override;
  void OnTriggerEnter2D(rv::Collider2D& other) override;

 private:
  void Hit(rv::GameObject* arrow);
  void Fall(bool headshot);
  float DistanceToHead(const rv::GameObject* arrow) const;
  rv::Rigidbody2D* body_ = nullptr;
};
