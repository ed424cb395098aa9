/*
 * Simulates playback with times alone: Play works out when a clip will end, and IsPlaying compares
 * that with the clock set by Advance. No step marks a clip as finished, so the playing flag can
 * stay set after its end; ask IsPlaying instead of reading the flag.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace rv {

int SilentAudioBackend::CreateChannel() {
  channels_.push_back({});
  return static_cast<int>(channels_.size()) - 1;
}

void SilentAudioBackend::Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) {
  if (!Valid(channel)) return;
  Channel& c = channels_[static_cast<size_t>(channel)];
  c.volume = std::clamp(volume, 0.f, 1.f);
  double p = pitch > 0.01f ? pitch : 0.01;
  c.playing = true;
  c.loop = loop;
  c.paused = false;
  // A 2 s clip started at 10 s with pitch 0.5 ends at 14 s. The floor on p keeps a zero or
  // negative pitch from breaking the division.
  c.endsAt = now_ + clip.length() / p;
}

void SilentAudioBackend::Stop(int channel) {
  if (!Valid(channel)) return;
  channels_[static_cast<size_t>(channel)].playing = false;
  channels_[static_cast<size_t>(channel)].paused = false;
}

void SilentAudioBackend::SetVolume(int channel, float volume) {
  if (!Valid(channel)) return;
  channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0.f, 1.f);
}

void SilentAudioBackend::SetPaused(int channel, bool paused) {
  if (!Valid(channel)) return;
  Channel& c = channels_[static_cast<size_t>(channel)];
  // Repeating the same state must not pass, or a second resume would move the end using an old
  // remainder. A clip ending at 14 s and paused at 11 s has 3 s left; resumed at 20 s, it ends at
  // 23 s.
  if (!IsPlaying(channel) || c.paused == paused) return;
  c.paused = paused;
  if (paused)
    c.leftWhenPaused = c.endsAt - now_;
  else
    c.endsAt = now_ + c.leftWhenPaused;
}

bool SilentAudioBackend::IsPaused(int channel) const {
  return Valid(channel) && channels_[static_cast<size_t>(channel)].paused;
}

float SilentAudioBackend::heardVolume(int channel) const {
  if (!Valid(channel)) return 0.f;
  return channels_[static_cast<size_t>(channel)].volume * busVolume(channel);
}

bool SilentAudioBackend::IsPlaying(int channel) const {
  if (!Valid(channel)) return false;
  const Channel& c = channels_[static_cast<size_t>(channel)];
  return c.playing && (c.loop || c.paused || now_ < c.endsAt);
}

}  // namespace rv
