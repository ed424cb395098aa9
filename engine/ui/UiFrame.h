#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace rv {

/// Where one interface element sits, in canvas space: canvas units, origin at the canvas's
/// bottom-left corner, y up. The element's own space has its origin at its pivot and is
/// scaled by `scale` (the product of the local scales from the canvas down).
struct UiFrame {
  Vec2 origin{};        ///< the pivot, canvas space
  Vec2 scale{1, 1};     ///< own-space to canvas-space scale
  Vec2 rectMin{};       ///< the rect's bottom-left corner, own space (relative to the pivot)
  Vec2 size{};          ///< the rect's size, own space (unscaled)
  float angle = 0;      ///< summed z rotation, degrees counter-clockwise (drawing only)

  /// Bottom-left corner of the rect in canvas space.
  Vec2 CanvasMin() const {
    Vec2 a{origin.x + scale.x * rectMin.x, origin.y + scale.y * rectMin.y};
    Vec2 b{origin.x + scale.x * (rectMin.x + size.x), origin.y + scale.y * (rectMin.y + size.y)};
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
  }
  /// Size of the rect in canvas space (always >= 0).
  Vec2 CanvasSize() const { return {std::fabs(scale.x * size.x), std::fabs(scale.y * size.y)}; }
};

}  // namespace rv
