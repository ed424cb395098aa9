#pragma once
#include <cstdint>
#include <vector>

#include "shell/BallType.h"

/// Something that shows one ball look by item id: the title ball, the shop's large ball and
/// the playing ball. Item ids index its ball types.
class BallDisplay {
 public:
  virtual ~BallDisplay() = default;
  /// Shows look `p_ball` (an index inside the ball types).
  virtual void EnableBall(int32_t p_ball) = 0;
  /// Number of ball types (ball looks the player can own).
  virtual int32_t BallTypeCount() const = 0;
  /// The ball types in item-id order, for a display that names its looks (names, rarities);
  /// the default names none, so callers check the list's own size before indexing it.
  virtual const std::vector<BallType>& BallTypes() const;
};
