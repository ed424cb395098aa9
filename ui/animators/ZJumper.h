#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

/// Bobs its object from the first frame on (after `startDelay` seconds when above 0): local
/// position to where it is + `positionChange` over `duration` seconds and back, forever; with
/// `isScale` it also squashes, the y scale going kSquash lower and back over the same time.
class ZJumper : public rv::Component {
 public:
  static constexpr float kSquash = 0.06f;  ///< y scale lost at the top of the jump

  float duration = 1.f;          ///< seconds per leg
  rv::Vec3 positionChange{};     ///< local units
  rv::Ease easeType = rv::Ease::Linear;
  float startDelay = 0.f;        ///< seconds
  bool isScale = false;

  void Start() override;
  /// Starts the jump tweens (once: a second call adds a second jump).
  void Move();
};
