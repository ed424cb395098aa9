#pragma once
#include <cstdint>

/// One level of the battery game: the gauge's full value, the target and its allowed
/// deviation, and how long the gauge takes to fill.
struct RVLevelData {
  int32_t max = 100;     ///< the value of a full gauge
  int32_t target = 50;
  int32_t range = 5;     ///< allowed deviation either side; 0 or below: only the exact target
  float speed = 2.f;     ///< seconds for the gauge to fill completely (read from an integer cell)
  int32_t type = 0;      ///< not read from the table
};
