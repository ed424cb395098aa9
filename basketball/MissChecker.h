#pragma once
#include "engine/core/Component.h"

/// On a target: an arrow ("Arrow") that hits it is removed and is a miss; an arrow that only
/// passes its trigger is removed.
class MissChecker : public rv::Component {
 public:
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
  void OnTriggerEnter2D(rv::Collider2D& other) override;
};
