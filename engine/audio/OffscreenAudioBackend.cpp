/*
 * Renders the voices into one growing buffer whose length doubles as the mixing clock: Advance
 * adds the samples between the buffer's end and the new time. The base class keeps volumes, pauses
 * and playing states while the voices here keep read positions, so both are updated under the same
 * channel index.
 */
#include "engine/audio/OffscreenAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace rv {

int OffscreenAudioBackend::CreateChannel() {
  voices_.emplace_back();
  return SilentAudioBackend::CreateChannel();
}

void OffscreenAudioBackend::Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) {
  SilentAudioBackend::Play(channel, clip, volume, pitch, loop);
  if (!Valid(channel)) return;
  voices_[static_cast<size_t>(channel)] = {&clip, 0.0, std::max(0.01, static_cast<double>(pitch)), loop};
}

void OffscreenAudioBackend::Stop(int channel) {
  SilentAudioBackend::Stop(channel);
  if (Valid(channel)) voices_[static_cast<size_t>(channel)].clip = nullptr;
}

void OffscreenAudioBackend::Advance(double unscaledNow) {
  // Counted from time 0 rather than from the last frame, so rounding doesn't add up; a time that
  // doesn't pass the buffer's end mixes nothing.
  const auto until = static_cast<size_t>(std::max(0.0, unscaledNow) * AudioClip::kSampleRate);
  const size_t first = out_.size();
  if (until <= first) return SilentAudioBackend::Advance(unscaledNow);
  mix_.assign(until - first, 0.f);
  for (size_t c = 0; c < voices_.size(); ++c) {
    Voice& v = voices_[c];
    const int channel = static_cast<int>(c);
    if (!v.clip || IsPaused(channel)) continue;
    const std::vector<int16_t>& s = v.clip->samples;
    const auto size = static_cast<double>(s.size());
    const float gain = heardVolume(channel) * kMixHeadroom;
    for (float& m : mix_) {
      if (v.position >= size) {
        if (!v.loop || s.empty()) {
          v.clip = nullptr;
          break;
        }
        v.position -= size;
      }
      const auto j = static_cast<size_t>(v.position);
      const float f = static_cast<float>(v.position - static_cast<double>(j));
      // Past the last sample a loop blends into its first one, while a one-shot holds its last.
      const float next = j + 1 < s.size() ? s[j + 1] : (v.loop ? s[0] : s[j]);
      m += (static_cast<float>(s[j]) * (1.f - f) + next * f) * gain;
      v.position += v.step;
    }
  }
  out_.reserve(until);
  for (float m : mix_) out_.push_back(static_cast<int16_t>(std::clamp(m, -32768.f, 32767.f)));
  // Only the new part is limited: earlier samples have already been through, and the limiter's
  // gain carries on from them.
  limiter_.Process(out_.data() + first, until - first);
  SilentAudioBackend::Advance(unscaledNow);
}

}  // namespace rv
