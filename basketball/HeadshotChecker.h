#pragma once
#include "engine/core/Component.h"

/// On a trigger: logs every entry as an error line ("Trigger Enter").
class HeadshotChecker : public rv::Component {
 public:
  void OnTriggerEnter2D(rv::Collider2D& other) override;
};
