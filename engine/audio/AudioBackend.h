#pragma once
#include <algorithm>

namespace rv {

struct AudioClip;

/// Plays clips on numbered channels. The engine owns one backend; every AudioSource holds
/// one channel of it. All calls from the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Adds a channel and returns its index (0, 1, 2, ...).
  virtual int CreateChannel() = 0;
  /// Starts `clip` on `channel` from the beginning, replacing what played there. The clip
  /// must outlive the playback.
  virtual void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  /// A looping channel is playing until stopped.
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  /// Called once per frame with the real seconds since start.
  virtual void Advance(double unscaledNow) = 0;
  /// Whether sound reaches a device.
  virtual bool audible() const = 0;
  /// What `channel` is heard at: its own volume times the effects level (0..1).
  virtual float heardVolume(int channel) const = 0;

  /// The sound effects' level, 0..1 (clamped): every channel is heard at its own volume
  /// times this, playing ones included.
  void SetEffectsVolume(float level) {
    effects_ = std::clamp(level, 0.f, 1.f);
    ApplyEffectsVolume();
  }
  float effectsVolume() const { return effects_; }
  /// The music's level, 0..1 (clamped). Nothing plays music yet: the music player reads it
  /// here, so the setting is kept with the audio from the start.
  void SetMusicVolume(float level) { music_ = std::clamp(level, 0.f, 1.f); }
  float musicVolume() const { return music_; }

 protected:
  /// Called after the effects level changed.
  virtual void ApplyEffectsVolume() {}

 private:
  float effects_ = 1.f;
  float music_ = 1.f;
};

}  // namespace rv
