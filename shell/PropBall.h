#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "shell/BallDisplay.h"

/// A ball that only shows a look and never plays: the title ball, the shop's large ball.
/// Each ball type's Obj is a child object showing that look; exactly one is active.
class PropBall : public rv::Component, public BallDisplay {
 public:
  /// Scene data; the Obj objects belong to the engine.
  std::vector<BallType> m_listOfBallTypes;
  int32_t m_activeBall = 0;

  void EnableBall(int32_t p_ball) override;
  int32_t BallTypeCount() const override { return static_cast<int32_t>(m_listOfBallTypes.size()); }
  const std::vector<BallType>& BallTypes() const override { return m_listOfBallTypes; }
};
