#pragma once
#include "engine/core/Component.h"

/// On a scene object: a contact with a ball ("BALL") whose shot has not scored is a miss
/// (RunReport::Die of the scene's report).
class DieChecker : public rv::Component {
 public:
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
};
