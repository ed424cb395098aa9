#pragma once
#include "engine/core/Component.h"

namespace rv {

/// Clips the drawing and the hit tests of this element's children to its rect (the viewport
/// of a scroll view). The element itself is not clipped by it.
class RectMask : public Component {
 public:
  static constexpr uint32_t kKind = kKindRectMask;
  using KindClass = RectMask;  ///< the class that sets the bit
  RectMask() { AddKind(kKind); }
};

}  // namespace rv
