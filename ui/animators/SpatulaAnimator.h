#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
}

/// Swings a spatula on request: Animate winds it back, Release flicks it forward and lets it
/// settle, Reset returns it to rest. Each cancels the spatula's running tweens first.
/// `m_objSpatula` is scene data, not owned; without it the calls do nothing.
class SpatulaAnimator : public rv::Component {
 public:
  static constexpr rv::Vec3 kRest{90.f, 90.f, 0.f};       ///< local Euler angles, degrees
  static constexpr rv::Vec3 kWound{120.f, 90.f, 0.f};
  static constexpr rv::Vec3 kFlicked{40.f, 90.f, 0.f};
  static constexpr float kWindSeconds = 1.15f;
  static constexpr float kFlickSeconds = 0.1f;
  static constexpr float kResetSeconds = 0.5f;

  rv::GameObject* m_objSpatula = nullptr;

  /// From rest, winds back to kWound over kWindSeconds (the sensitivity is not used).
  void Animate(float p_curSensistivity);
  /// Flicks to kFlicked over kFlickSeconds, then Reset.
  void Release();
  /// Back to kRest over kResetSeconds.
  void Reset();
};
