#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace rv {

/// No device: keeps each channel's playing state on the frame clock, so that a clip plays
/// for its length divided by its pitch, exactly as it would be heard; a paused channel's
/// clock stands still.
class SilentAudioBackend : public AudioBackend {
 public:
  SilentAudioBackend() { channels_.reserve(32); }
  int CreateChannel() override;
  void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetVolume(int channel, float volume) override;
  void SetPaused(int channel, bool paused) override;
  bool IsPaused(int channel) const override;
  void Advance(double unscaledNow) override { now_ = unscaledNow; }
  bool audible() const override { return false; }
  float heardVolume(int channel) const override;

 protected:
  double now() const { return now_; }
  bool Valid(int channel) const { return channel >= 0 && channel < static_cast<int>(channels_.size()); }

 private:
  struct Channel {
    bool playing = false;
    bool loop = false;
    bool paused = false;
    float volume = 1.f;
    double endsAt = 0;
    double leftWhenPaused = 0;  ///< seconds of the clip still to play when it was paused
  };
  std::vector<Channel> channels_;
  double now_ = 0;
};

}  // namespace rv
