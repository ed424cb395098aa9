#pragma once
#include "engine/core/Component.h"

/// A second way of counting a basket, for a hoop's two trigger zones (tagged "Entrance" above
/// "Exit"): a live ball that passes the entrance zone and then the exit zone scores by the
/// current mode's rules, with the effects 20 units above the exit zone. A ball whose first
/// zone is the exit never scores here. Timed shoot-outs score nothing once their clock is out
/// (no buzzer basket); positions 5 and above score nothing.
///
/// Not placed on the game's hoop: the ball's own zones count its baskets, and both together
/// would count each basket twice. Reports to the scene's RunReport; owns nothing.
class WaterBottleScoreChecker : public rv::Component {
 public:
  void OnTriggerEnter2D(rv::Collider2D& other) override;

  /// A shot coming down faster than 190 units per second (no caller).
  static bool IsShotRingless(float velocityY) { return velocityY < -190.f; }

 private:
  void ScoreAt(bool ringless);
};
