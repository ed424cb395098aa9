#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace rv {

/// What a Spin turns at.
struct SpinDef {
  float secondsPerTurn = 10.f;  ///< seconds for 360 degrees; negative turns clockwise
};

/// Turns its object about z at a steady rate while the object is active and the component
/// enabled. The turn is a tween started on enable and cancelled on disable, so a spinner
/// hidden with its panel costs nothing per frame (a plain endless tween keeps running while
/// its object is inactive). It resumes from the angle where it stopped.
class Spin : public Component {
 public:
  explicit Spin(const SpinDef& def) : def_(def) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  SpinDef def_;
  Tween turn_;
};

}  // namespace rv
