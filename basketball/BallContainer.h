#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// The shoot-out modes' ball rack: display balls (SBBall props) that hide one by one as balls
/// are taken. Owned by its object; the rack's ball objects are scene data held without
/// ownership.
class BallContainer : public rv::Component {
 public:
  std::vector<rv::GameObject*> m_listOfBalls;  ///< each carries an SBBall prop

  /// EnableBall(p_ballType) on every rack ball, in list order.
  void Initialize(int32_t p_ballType);
  /// Rack ball i is active when i ≥ p_score: UpdateBall(k) hides the first k.
  void UpdateBall(int32_t p_score);
};
