#pragma once
#include "engine/core/Component.h"

namespace rv {

struct AudioClip;

/// One voice: a clip with volume, pitch and loop, played on its own backend channel.
/// The clip is not owned (it lives in the ClipLibrary).
class AudioSource : public Component {
 public:
  AudioSource();
  const AudioClip* clip() const { return clip_; }
  void SetClip(const AudioClip* c) { clip_ = c; }
  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  /// Starts the clip from its beginning; nothing when there is no clip.
  void Play();
  void Stop();
  bool isPlaying() const;
  int channel() const { return channel_; }

  void OnDisable() override { Stop(); }

 private:
  const AudioClip* clip_ = nullptr;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
  int channel_ = -1;
};

}  // namespace rv
