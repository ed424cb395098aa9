/*
 * Plays clips on SDL_mixer channels. Play finds or builds a chunk for the clip and its rounded
 * pitch, sets the channel's volume and starts it; the mixer then sums the channels and hands the
 * result to PostMix, which limits it in place. Each channel's own volume is stored here unscaled,
 * and MixVolume derives the mixer's value from it, so it can be worked out again when the bus
 * level changes. Create must succeed first, since it opens the device and registers the callback.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AlsaErrorRoute.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace rv {

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Create(std::string* error) {
  RouteAlsaErrorsToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts for the device, and clips play from their samples.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    if (error) *error = std::string("no audio device: ") + Mix_GetError();
    // Balances the successful init above: no backend exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto backend = std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
  backend->allocated_ = Mix_AllocateChannels(32);
  backend->chunks_.reserve(128);
  Mix_SetPostMix(&SdlMixerAudioBackend::PostMix, backend.get());
  return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  // The order matters: PostMix uses this object's limiter, so it is detached first, and the
  // channels read the chunks, so they halt before those are freed. The chunks go while the mixer
  // is still open.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioBackend::CreateChannel() {
  const int index = channels_++;
  // Doubling keeps reallocations rare: with 32 allocated, the 33rd channel raises the count to 64.
  if (channels_ > allocated_) allocated_ = Mix_AllocateChannels(std::max(channels_, allocated_ * 2));
  volumes_.push_back(1.f);
  MixVolume(index);
  return index;
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
  // Rounding makes nearby pitches share a chunk: 1.256 and 1.262 both give 126. The minimum of 1
  // keeps the step below above zero.
  const int cents = std::max(1, static_cast<int>(std::lround(pitch * 100.f)));
  const Key key{&clip, cents};
  auto it = chunks_.find(key);
  if (it != chunks_.end()) {
    if (it->second.source == clip.samples.data() && it->second.sourceSize == clip.samples.size())
      return it->second.chunk;
    Mix_FreeChunk(it->second.chunk);  // the clip was replaced; the mixer stops the old chunk
    // The stale entry has to go before the new one is made, because emplace leaves an existing key
    // as it is. Erasing it also releases the resampled buffer, so the chunk is freed first.
    chunks_.erase(it);
  }
  Chunk c;
  c.source = clip.samples.data();
  c.sourceSize = clip.samples.size();
  const int16_t* data = clip.samples.data();
  size_t count = clip.samples.size();
  if (cents != 100 && count > 1) {
    // Linear resampling: a higher pitch plays faster and shorter.
    const double step = cents / 100.0;
    // 1000 samples at pitch 1.5 become 666.
    const size_t out = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(count) / step));
    c.resampled.resize(out);
    for (size_t i = 0; i < out; ++i) {
      const double pos = static_cast<double>(i) * step;
      // Capping j keeps data[j + 1] in range, and capping f holds the last sample. With 4 samples
      // at pitch 0.5, i = 7 gives pos 3.5, so j = 2 and f = 1, which yields data[3].
      const size_t j = std::min(static_cast<size_t>(pos), count - 2);
      const double f = std::min(1.0, pos - static_cast<double>(j));
      c.resampled[i] = static_cast<int16_t>(std::lround(data[j] * (1.0 - f) + data[j + 1] * f));
    }
    data = c.resampled.data();
    count = out;
  }
  if (count == 0) return nullptr;
  // The mixer doesn't copy these samples; the chunk points into the clip or the resampled buffer,
  // so that memory must stay put while the chunk exists.
  c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data)),
                              static_cast<Uint32>(count * sizeof(int16_t)));
  // A failure isn't cached, so the next play of this clip and pitch tries again.
  if (!c.chunk) {
    log::Warn("audio: cannot make a chunk of {}: {}", clip.name, Mix_GetError());
    return nullptr;
  }
  // The resampled buffer moves into the map; its heap block (and so the chunk's data) stays.
  return chunks_.emplace(key, std::move(c)).first->second.chunk;
}

void SdlMixerAudioBackend::Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) {
  if (channel < 0 || channel >= channels_) return;
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return;
  volumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0.f, 1.f);
  MixVolume(channel);
  Mix_Resume(channel);
  // The mixer counts extra repeats: -1 loops until stopped and 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) log::Debug("audio: {} not played: {}", clip.name, Mix_GetError());
}

void SdlMixerAudioBackend::Stop(int channel) {
  if (channel < 0 || channel >= channels_) return;
  Mix_HaltChannel(channel);
}

bool SdlMixerAudioBackend::IsPlaying(int channel) const {
  if (channel < 0 || channel >= channels_) return false;
  return Mix_Playing(channel) != 0;
}

void SdlMixerAudioBackend::SetVolume(int channel, float volume) {
  if (channel < 0 || channel >= channels_) return;
  volumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0.f, 1.f);
  MixVolume(channel);
}

void SdlMixerAudioBackend::SetPaused(int channel, bool paused) {
  if (channel < 0 || channel >= channels_) return;
  paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

bool SdlMixerAudioBackend::IsPaused(int channel) const {
  if (channel < 0 || channel >= channels_) return false;
  return Mix_Paused(channel) != 0;
}

float SdlMixerAudioBackend::heardVolume(int channel) const {
  if (channel < 0 || channel >= channels_) return 0.f;
  return volumes_[static_cast<size_t>(channel)] * busVolume(channel);
}

void SdlMixerAudioBackend::MixVolume(int channel) {
  // At heard volume 1 and headroom 0.5 the mixer gets 64 of its 128 steps.
  Mix_Volume(channel, static_cast<int>(std::lround(heardVolume(channel) * kMixHeadroom * MIX_MAX_VOLUME)));
}

void SdlMixerAudioBackend::ApplyVolumes() {
  for (int c = 0; c < channels_; ++c) MixVolume(c);
}

void SdlMixerAudioBackend::PostMix(void* self, uint8_t* stream, int bytes) {
  // The device was opened as signed 16-bit mono with no format changes allowed.
  auto* backend = static_cast<SdlMixerAudioBackend*>(self);
  // The mixer gives a length in bytes while the limiter counts samples: 2048 bytes are 1024
  // samples.
  backend->limiter_.Process(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}

}  // namespace rv
