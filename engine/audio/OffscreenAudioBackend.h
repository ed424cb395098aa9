#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/SilentAudioBackend.h"

namespace rv {

/// No device, but a real mix: the channels' clips are mixed on the frame clock as a sound
/// card would hear them (each at its heard volume times kMixHeadroom, resampled by its pitch,
/// summed with saturation as the SDL mixer does, then through the same master limiter), and
/// the result is kept for writing to a file. Playing states are those of the silent backend.
/// The clips are not owned and must outlive their playback.
class OffscreenAudioBackend final : public SilentAudioBackend {
 public:
  int CreateChannel() override;
  void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(int channel) override;
  /// Mixes everything up to `unscaledNow` seconds.
  void Advance(double unscaledNow) override;

  /// The mix so far: mono 16-bit at AudioClip::kSampleRate, from time 0.
  const std::vector<int16_t>& samples() const { return out_; }

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    double position = 0;  ///< in the clip's samples
    double step = 1;      ///< the pitch
    bool loop = false;
  };
  std::vector<Voice> voices_;
  std::vector<int16_t> out_;
  std::vector<float> mix_;  ///< one frame's sum, kept so a frame allocates nothing once it has grown
  Limiter limiter_;
};

}  // namespace rv
