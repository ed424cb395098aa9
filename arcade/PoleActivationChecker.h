#pragma once
#include "engine/core/Component.h"

class PoleObject;

/// The trigger ahead of a pole: the character ("Player") entering it starts the pole's motion.
class PoleActivationChecker : public rv::Component {
 public:
  PoleObject* m_scriptPole = nullptr;  ///< scene data, not owned

  void OnTriggerEnter2D(rv::Collider2D& other) override;
};
