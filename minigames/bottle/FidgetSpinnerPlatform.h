#pragma once
#include <string>

#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// The three-shelf spinner of the bottle course: it turns about its centre while its shelves
/// stay level; one shelf holds the bottle, one other is marked as the next target and the
/// third is hidden. Each shelf's first child is its marker. The shelves are scene data owned
/// by the engine.
class FidgetSpinnerPlatform : public rv::Component {
 public:
  static constexpr float kStartSpeed = 15.f;     ///< degrees per second
  static constexpr float kSpeedStep = 10.f;      ///< degrees per second per raise
  static constexpr int32_t kFastLevel = 9;       ///< from this level on the speed rises
  static constexpr float kVerticalTravel = 10.f; ///< units, each way
  static constexpr float kVerticalSeconds = 2.f; ///< per leg

  float m_rotationSpeed = kStartSpeed;
  rv::GameObject* m_Platform1 = nullptr;  ///< "Shelf1"
  rv::GameObject* m_Platform2 = nullptr;  ///< "Shelf2"
  rv::GameObject* m_Platform3 = nullptr;  ///< "Shelf3"
  bool m_isMoveVertical = false;
  std::string m_currentPlatform;          ///< the shelf the bottle stands on

  /// The spinner registered for the loaded scene, or nullptr.
  static FidgetSpinnerPlatform* instance();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The bottle stands on the shelf named `p_currentPlatformName`: for a shelf of this
  /// spinner, one of the two others (each with chance 1/2) is shown and marked as the target
  /// and the third hidden. `p_showArrow` is not read.
  void BottleLanded(const std::string& p_currentPlatformName, bool p_showArrow = false);
  const std::string& GetCurrentPlatformName() const { return m_currentPlatform; }
  /// From level 9 on, every call adds 10 degrees per second.
  void UpdateRotSpeed(float p_level);
  /// true: bob up and down by 10 units, endlessly; false: stop, start speed, back to Shelf1.
  void MoveVertical(bool p_isMoveVertical);

 private:
  rv::GameObject* Shelf(int n) const;
};
