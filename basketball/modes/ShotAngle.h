#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// One entry of the aim table: what a row's "Angle" text does to the arrow and the throw.
struct ShotAngle {
  const char* name;       ///< the "Angle" text: "Normal", "High Angle", "Low Angle"
  float arrowRotationZ;   ///< degrees, the arrow pivot's local rotation about z
  rv::Vec2 strength;      ///< multiplies the mode's force pair per axis
};

/// The aim table in index order (0 Normal, 1 High Angle, 2 Low Angle).
const std::vector<ShotAngle>& ShotAngles();
/// The entry named `angle`, or nothing for any other text (which changes nothing).
std::optional<ShotAngle> FindShotAngle(std::string_view angle);
