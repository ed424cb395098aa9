#pragma once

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
};

}  // namespace rv
