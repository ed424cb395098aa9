#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace rv {
class GameObject;
}

/// A level line across a hoop that a ball's centre must cross for a basket: the middle of one
/// of the hoop's zones ("Entrance" just above the ring across its opening, "Exit" inside the
/// net), from the zone collider's world bounds. A crossing is judged on the straight path of
/// one physics step, so no speed can jump over it.
struct BasketLine {
  float y = 0;      ///< world scene units
  float left = 0;   ///< the span a crossing must fall in
  float right = 0;

  /// The line of `zone`'s collider; nothing while the zone is inactive or out of the simulation.
  static std::optional<BasketLine> Of(const rv::GameObject* zone);
  /// The path `from` → `to` passes from above the line to on or below it, inside the span.
  bool CrossedDown(rv::Vec2 from, rv::Vec2 to) const;
  /// The path passes from below the line to above it, inside the span.
  bool CrossedUp(rv::Vec2 from, rv::Vec2 to) const;

 private:
  bool InSpanAt(rv::Vec2 from, rv::Vec2 to) const;
};
