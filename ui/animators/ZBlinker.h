#pragma once
#include "engine/core/Component.h"

/// Blinks its object: alpha to `alphavalue` over `duration` seconds and back, forever,
/// linear, from the first frame on. Needs a colour target (image, text, sprite) on the object.
class ZBlinker : public rv::Component {
 public:
  float duration = 1.f;    ///< seconds per leg
  float alphavalue = 0.f;  ///< the alpha it fades to

  void Start() override;
};
