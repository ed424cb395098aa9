#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace rv {

struct AudioClip;

/// The two volume groups of the mix: the settings panel sets each on its own.
enum class AudioBus : uint8_t { Effects, Music };

/// Plays clips on numbered channels. The engine owns one backend; every AudioSource holds
/// one channel of it. All calls from the main thread. A channel is on the effects bus until
/// SetBus moves it.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Adds a channel and returns its index (0, 1, 2, ...).
  virtual int CreateChannel() = 0;
  /// Starts `clip` on `channel` from the beginning, replacing what played there (and ending
  /// a pause). The clip must outlive the playback.
  virtual void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  /// A looping channel is playing until stopped; a paused channel still counts as playing.
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  /// Holds `channel` where it is (true) or lets it go on from there (false).
  virtual void SetPaused(int channel, bool paused) = 0;
  virtual bool IsPaused(int channel) const = 0;
  /// Called once per frame with the real seconds since start.
  virtual void Advance(double unscaledNow) = 0;
  /// Whether sound reaches a device.
  virtual bool audible() const = 0;
  /// What `channel` is heard at: its own volume times its bus's level (0..1).
  virtual float heardVolume(int channel) const = 0;

  /// Puts `channel` on `bus`; it is heard at that bus's level from now on.
  void SetBus(int channel, AudioBus bus) {
    if (channel < 0) return;
    if (static_cast<size_t>(channel) >= buses_.size()) buses_.resize(static_cast<size_t>(channel) + 1, AudioBus::Effects);
    buses_[static_cast<size_t>(channel)] = bus;
    ApplyVolumes();
  }
  AudioBus busOf(int channel) const {
    return channel >= 0 && static_cast<size_t>(channel) < buses_.size() ? buses_[static_cast<size_t>(channel)]
                                                                         : AudioBus::Effects;
  }
  /// The level of `channel`'s bus, 0..1.
  float busVolume(int channel) const { return busOf(channel) == AudioBus::Music ? music_ : effects_; }

  /// The sound effects' level, 0..1 (clamped): every effects channel is heard at its own
  /// volume times this, playing ones included.
  void SetEffectsVolume(float level) {
    effects_ = std::clamp(level, 0.f, 1.f);
    ApplyVolumes();
  }
  float effectsVolume() const { return effects_; }
  /// The music's level, 0..1 (clamped), for the channels of the music bus.
  void SetMusicVolume(float level) {
    music_ = std::clamp(level, 0.f, 1.f);
    ApplyVolumes();
  }
  float musicVolume() const { return music_; }

 protected:
  /// Called after a bus level or a channel's bus changed.
  virtual void ApplyVolumes() {}

 private:
  float effects_ = 1.f;
  float music_ = 1.f;
  std::vector<AudioBus> buses_;
};

}  // namespace rv
