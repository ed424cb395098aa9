#pragma once
#include "engine/core/Component.h"

namespace rv::scene {

/// Hides its object a set time of real seconds after each time it is shown (a notice that
/// goes away by itself).
class HideAfterSeconds : public Component {
 public:
  float seconds = 2.f;

  void OnEnable() override { left_ = seconds; }
  void Update() override;

 private:
  float left_ = 0.f;
};

}  // namespace rv::scene
