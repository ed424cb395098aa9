#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace rv {

int SilentAudioBackend::CreateChannel() {
  channels_.push_back({});
  return static_cast<int>(channels_.size()) - 1;
}

void SilentAudioBackend::Play(int channel, const AudioClip& clip, float, float pitch, bool loop) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  Channel& c = channels_[channel];
  double p = pitch > 0.01f ? pitch : 0.01;
  c.playing = true;
  c.loop = loop;
  c.endsAt = now_ + clip.length() / p;
}

void SilentAudioBackend::Stop(int channel) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  channels_[channel].playing = false;
}

bool SilentAudioBackend::IsPlaying(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return false;
  const Channel& c = channels_[channel];
  return c.playing && (c.loop || now_ < c.endsAt);
}

}  // namespace rv
