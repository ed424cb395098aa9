#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace rv {

int SilentAudioBackend::CreateChannel() {
  channels_.push_back({});
  return static_cast<int>(channels_.size()) - 1;
}

void SilentAudioBackend::Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  Channel& c = channels_[channel];
  c.volume = std::clamp(volume, 0.f, 1.f);
  double p = pitch > 0.01f ? pitch : 0.01;
  c.playing = true;
  c.loop = loop;
  c.endsAt = now_ + clip.length() / p;
}

void SilentAudioBackend::Stop(int channel) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  channels_[channel].playing = false;
}

void SilentAudioBackend::SetVolume(int channel, float volume) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  channels_[channel].volume = std::clamp(volume, 0.f, 1.f);
}

float SilentAudioBackend::heardVolume(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0.f;
  return channels_[channel].volume * effectsVolume();
}

bool SilentAudioBackend::IsPlaying(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return false;
  const Channel& c = channels_[channel];
  return c.playing && (c.loop || now_ < c.endsAt);
}

}  // namespace rv
