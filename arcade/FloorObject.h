#pragma once
#include <cstdint>

#include "engine/core/Component.h"

/// Marks a floor piece (tagged "Floor"); it has no behaviour of its own.
class FloorObject : public rv::Component {
 public:
  void FloorIsRising(int32_t p_status) { (void)p_status; }
};
