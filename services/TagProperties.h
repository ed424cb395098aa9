#pragma once
#include <string>

#include "engine/core/Math.h"

/// One badge style of the sibling-games panel (scene data).
struct TagProperties {
  std::string Tag;  ///< the badge's text
  rv::Color BGColor = rv::Color::White();
  rv::Color TextColor = rv::Color::Black();
};
