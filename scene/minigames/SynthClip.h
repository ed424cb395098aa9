#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rv::scene::minigames {

inline constexpr double kSynthRate = AudioClip::kSampleRate;
inline constexpr double kSynthTau = 6.283185307179586;

/// A clip named `name` of the samples `b` (-1..1, clipped), as the mini-games synthesize them.
inline AudioClip ToClip(const char* name, const std::vector<double>& b) {
  AudioClip clip;
  clip.name = name;
  clip.samples.reserve(b.size());
  for (double v : b) clip.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0)));
  return clip;
}

}  // namespace rv::scene::minigames
