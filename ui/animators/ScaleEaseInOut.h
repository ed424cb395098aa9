#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Pulses the x and y scale around the object's own size with a sine: each enable draws a
/// phase, a direction, a rate (`m_RandomAmplitude`, radians per second) and a size
/// (`m_RandomMagnitude`, scale units); with `m_onlyPositive` it only ever grows. It runs on
/// real time, so it keeps moving while the game is paused.
class ScaleEaseInOut : public rv::Component {
 public:
  static constexpr float kPhaseRange = 10.f;  ///< seconds either side of 0

  rv::Vec2 m_RandomAmplitude{1.f, 1.f};  ///< min, max
  rv::Vec2 m_RandomMagnitude{0.f, 0.f};  ///< min, max
  bool m_onlyPositive = false;

  // State (drawn per enable).
  float m_currentTime = 0.f;
  bool m_toInverse = false;
  float m_Amplitude = 0.f;
  float m_Magnitude = 0.f;
  float m_NormalScale = 1.f;
  bool m_isInit = false;

  void OnEnable() override;
  void Update() override;

 private:
  void Apply();
};
