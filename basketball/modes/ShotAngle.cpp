/*
 * Holds the fixed aim table, built on first use, and finds entries by exact, case-sensitive name,
 * handing back copies.
 */
#include "basketball/modes/ShotAngle.h"

const std::vector<ShotAngle>& ShotAngles() {
  static const std::vector<ShotAngle> kTable = {
      {"Normal", -20.f, {1.f, 1.f}},
      {"High Angle", -10.f, {0.7f, 1.2f}},
      {"Low Angle", -55.f, {2.f, 0.9f}},
  };
  return kTable;
}

std::optional<ShotAngle> FindShotAngle(std::string_view angle) {
  for (const ShotAngle& a : ShotAngles())
    if (angle == a.name) return a;
  return std::nullopt;
}
