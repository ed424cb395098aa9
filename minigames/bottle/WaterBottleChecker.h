#pragma once
#include "engine/core/Component.h"

/// A sensor on the bottle: any touch of a platform further on than the level puts the
/// registered bottle in state 2, whatever its state; a platform already passed loses the run.
class WaterBottleChecker : public rv::Component {
 public:
  void OnTriggerEnter2D(rv::Collider2D& other) override;
};
