#pragma once
#include <cstddef>

#include "engine/core/Math.h"

namespace rv::platform {

/// One made-up advertisement the desktop ad services show: a product of no real maker.
struct HouseAd {
  const char* title;
  const char* tagline;
  Color background;
  Color accent;

  /// The `index`-th ad of a fixed rotation (any index; wraps around).
  static const HouseAd& At(size_t index);
  /// How many ads the rotation holds.
  static size_t Count();
};

}  // namespace rv::platform
