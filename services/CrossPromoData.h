#pragma once
#include <string>

#include "engine/core/Math.h"

/// One promoted game, read from "CrossPromo/Data/<name>.json". The name is the promotion's
/// key: its preference key once pressed, and the name of its media ("CrossPromo/Videos/" and
/// "CrossPromo/Icons/" + name).
struct CrossPromoData {
  std::string name;
  std::string iosLink;      ///< not used on this platform
  std::string androidLink;  ///< opened when the promotion is pressed
  std::string title;
  std::string description;
  rv::Color mainColor = rv::Color::White();
  rv::Color subColor = rv::Color::White();
};
