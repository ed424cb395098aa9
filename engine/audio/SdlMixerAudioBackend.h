#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;

namespace rv {

/// Sound through SDL_mixer: every channel of the backend is a mixer channel. A clip plays
/// straight from its samples (the device is opened in the clips' format: 44.1 kHz mono
/// 16-bit); a pitch other than 1 plays a resampled copy made once per clip and pitch
/// (rounded to 0.01), so repeated plays allocate nothing. Owns the mixer, its chunks and the
/// copies; the clips are not owned and must outlive their playback.
///
/// Headroom: every channel plays at kMixHeadroom of its heard volume, and the master limiter
/// (run by the mixer's thread on the finished mix) gives that back and keeps every sample
/// under its ceiling, however many clips play at once.
class SdlMixerAudioBackend final : public AudioBackend {
 public:
  /// Opens the default audio device; nullptr (with `error` filled) when none can be opened,
  /// and the caller keeps the silent backend.
  static std::unique_ptr<SdlMixerAudioBackend> Create(std::string* error = nullptr);
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  int CreateChannel() override;
  void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetVolume(int channel, float volume) override;
  void SetPaused(int channel, bool paused) override;
  bool IsPaused(int channel) const override;
  void Advance(double) override {}
  bool audible() const override { return true; }
  float heardVolume(int channel) const override;

  /// Chunks made so far (one per clip and pitch).
  size_t chunkCount() const { return chunks_.size(); }

 private:
  SdlMixerAudioBackend() = default;
  struct Key {
    const AudioClip* clip;
    int pitchCents;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>{}(k.clip) ^ (static_cast<size_t>(k.pitchCents) * size_t{0x9E3779B97F4A7C15ull});
    }
  };
  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    const int16_t* source = nullptr;  // the clip's samples when it was made: a replaced clip is redone
    size_t sourceSize = 0;
    std::vector<int16_t> resampled;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  /// Gives the mixer `channel`'s heard volume.
  void MixVolume(int channel);
  void ApplyVolumes() override;
  static void PostMix(void* self, uint8_t* stream, int bytes);

  int channels_ = 0;
  int allocated_ = 0;
  std::vector<float> volumes_;  ///< each channel's own volume, before the effects level
  std::unordered_map<Key, Chunk, KeyHash> chunks_;
  Limiter limiter_;  ///< touched by the mixer's thread only
};

}  // namespace rv
