#pragma once
#include "engine/core/Component.h"

/// A target bird's wings beating: its object's height swings between kLowest and 1 of its
/// rest height, kBeatsPerSecond times a second, while enabled (the bird turns it off when it
/// dies, leaving the wing where it was).
class WingFlap : public rv::Component {
 public:
  static constexpr float kBeatsPerSecond = 3.2f;
  static constexpr float kLowest = 0.25f;

  float m_phase = 0.f;  ///< seconds into the beat; set apart so that birds do not beat in step

  void Start() override;
  void Update() override;

 private:
  float restY_ = 1.f;
  bool started_ = false;
};
