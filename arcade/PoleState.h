#pragma once
#include <cstdint>

/// A pole's behaviour kind.
enum class POLE_STATE : int32_t {
  GAPFIXED = 0,      ///< never moves
  GAPMOVING = 1,     ///< slides up and down between its height and 50 away
  GAPCLOSING = 2,    ///< opens wide, then closes its gap
  GAPCHANGEPOS = 3,  ///< no motion
  GAPCHOMPING = 4,   ///< no motion
  GAPFIXEDANIM = 5,  ///< one bob of 15 towards the middle and back
};
