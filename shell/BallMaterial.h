#pragma once
#include <cstdint>

/// How a ball's look bounces on the floor: the divisor of the rebound velocity on a floor
/// contact (see SBBall::BounceEffect).
enum class BallMaterial : int32_t {
  BOUNCY = 0,   ///< rebound ÷ 1.1
  SQUISHY = 1,  ///< rebound ÷ 1.5
  HEAVY = 2,    ///< rebound ÷ 2.0
};
