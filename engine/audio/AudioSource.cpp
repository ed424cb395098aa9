/*
 * Passes a voice's controls on to the engine's audio backend, using the channel taken in the
 * constructor. Volume and bus reach the backend at once, while clip, pitch and loop are only
 * stored and take effect at the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace rv {

// The engine and its audio backend must exist before a source is constructed.
AudioSource::AudioSource() { channel_ = Engine::Get().audio().CreateChannel(); }

void AudioSource::SetVolume(float v) {
  volume_ = math::Clamp01(v);
  Engine::Get().audio().SetVolume(channel_, volume_);
}

void AudioSource::Play() {
  if (!clip_) return;
  Engine::Get().audio().Play(channel_, *clip_, volume_, pitch_, loop_);
}

void AudioSource::Stop() { Engine::Get().audio().Stop(channel_); }

void AudioSource::SetBus(AudioBus bus) {
  bus_ = bus;
  Engine::Get().audio().SetBus(channel_, bus);
}

void AudioSource::Pause() { Engine::Get().audio().SetPaused(channel_, true); }

void AudioSource::UnPause() { Engine::Get().audio().SetPaused(channel_, false); }

bool AudioSource::isPaused() const { return Engine::Get().audio().IsPaused(channel_); }

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

bool AudioSource::isPlaying() const { return Engine::Get().audio().IsPlaying(channel_); }

}  // namespace rv
