#pragma once
#include "engine/core/Math.h"

namespace rv {

/// An axis-aligned box in world scene units.
struct Bounds2D {
  Vec2 min{};
  Vec2 max{};

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace rv
