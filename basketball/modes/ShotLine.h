#pragma once
#include <cstdint>

namespace rv::basketball {

/// One place a ball is thrown from: a mode position and its level (level mode), row (table
/// mode) or 0 (a mode with one spot). The shot checker rates these; the charge meter learns them.
struct ShotLine {
  int32_t mode = 0;
  int32_t level = 0;
  bool operator==(const ShotLine&) const = default;
};

}  // namespace rv::basketball
