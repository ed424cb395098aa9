#pragma once
#include "engine/core/Component.h"

/// Rocks from the first frame on: the rotation about z goes to +kDegrees over kSeconds, then
/// to -kDegrees over as long, and back again, forever, ease in-out cubic.
class Rotator : public rv::Component {
 public:
  static constexpr float kDegrees = 30.f;
  static constexpr float kSeconds = 1.f;

  void Start() override;

 private:
  void Swing(float toDegrees);
};
