#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// On the camera of the rising-lava course: while rising, the camera climbs 1 unit per second
/// and the lava `INIT_LAVA_SPEED` units per second, one more from every fifth level. The lava
/// object is scene data owned by the engine.
class CameraLavaMode : public rv::Component {
 public:
  static constexpr float kCameraRise = 1.f;     ///< units per second
  static constexpr float kLavaStartY = -46.f;   ///< units: the lava's local y after Reset

  rv::GameObject* m_floorObject = nullptr;  ///< the lava
  bool m_isLavaRising = false;
  int32_t m_curLevel = 0;
  int32_t INIT_LAVA_SPEED = 2;  ///< units per second

  /// Starts the rise at `p_curLevel`; a level that is a non-zero multiple of 5 adds 1 unit
  /// per second to the lava.
  void StartLava(int32_t p_curLevel);
  void StopLava() { m_isLavaRising = false; }
  /// Lava speed 3 and the lava back at its start height (x and z kept).
  void Reset();

  void Update() override;
};
