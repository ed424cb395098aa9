/*
 * Applies the makeup gain and a peak-following gain to each sample in place; the latter carries
 * over to the next call.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace rv {

Limiter::Limiter(const LimiterDef& def)
    : makeup_(def.makeupGain),
      ceiling_(std::clamp(def.ceiling, 0.01f, 1.f)),
      recover_(1.f - std::exp(-1.f / (std::max(def.releaseSeconds, 1e-4f) * static_cast<float>(def.sampleRate)))) {}

void Limiter::Process(int16_t* samples, size_t count) {
  constexpr float kFull = 32767.f;
  for (size_t i = 0; i < count; ++i) {
    const float x = static_cast<float>(samples[i]) / kFull * makeup_;
    const float level = std::fabs(x);
    const float needed = level > ceiling_ ? ceiling_ / level : 1.f;
    // With ceiling 0.84, x = 1.68 needs gain 0.5 and gets it on that very sample; afterwards each
    // quiet sample closes a fixed share of the gap to 1.
    gain_ = std::min(needed, gain_ + (1.f - gain_) * recover_);
    // Truncation towards zero keeps the rounded sample under the ceiling too.
    samples[i] = static_cast<int16_t>(x * gain_ * kFull);
  }
}

}  // namespace rv
