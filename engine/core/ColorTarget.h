#pragma once
#include "engine/core/Math.h"

namespace rv {

/// Something on an object with a colour and alpha: sprites, interface images and texts.
/// Colour and alpha tweens act on the first ColorTarget component of their object.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace rv
