#pragma once
#include <string>

#include "engine/core/Math.h"

namespace rv::platform {

/// A preview clip: a short animation generated from these values when played (no video
/// file exists). The same clip always plays the same pictures.
struct VideoClip {
  enum class Motif : int { Bounce, Orbit, Waves, Rise };

  std::string name;
  float lengthSeconds = 4.f;              ///< one loop
  Color sky = Color::Hex(0x1E3A8A);       ///< background, top
  Color ground = Color::Hex(0x0F172A);    ///< background, bottom band
  Color accent = Color::Hex(0xFACC15);    ///< the moving figure
  Color detail = Color::White();          ///< the second figure
  Motif motif = Motif::Bounce;
};

}  // namespace rv::platform
