#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace rv {

struct AudioClip;

/// One voice: a clip with volume, pitch and loop, played on its own backend channel of the
/// effects bus (or the music bus, SetBus). With play-on-enable it starts its clip whenever it
/// is enabled, as an ambient bed does; disabling always stops it.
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
  AudioBus bus() const { return bus_; }
  void SetBus(AudioBus bus);
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool on) { playOnEnable_ = on; }
  /// Starts the clip from its beginning; nothing when there is no clip.
  void Play();
  void Stop();
  bool isPlaying() const;
  /// Holds the clip where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  bool isPaused() const;
  int channel() const { return channel_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  const AudioClip* clip_ = nullptr;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
  bool playOnEnable_ = false;
  AudioBus bus_ = AudioBus::Effects;
  int channel_ = -1;
};

}  // namespace rv
