/*
 * Awake fills the pool, and the public play calls then differ only in the pitch, loop flag and
 * volume they hand to Play, which configures the first idle source and starts it. Stopping works
 * by clip, since callers get no handle to the source that was used.
 */
#include "foundation/ZAudioMgr.h"

#include "engine/audio/AudioSource.h"

void ZAudioMgr::Awake() {
  for (auto& s : sources_) s = gameObject()->AddComponent<rv::AudioSource>();
}

rv::AudioSource* ZAudioMgr::FreeSource() const {
  for (rv::AudioSource* s : sources_)
    if (s && !s->isPlaying()) return s;
  return nullptr;
}

void ZAudioMgr::Play(const rv::AudioClip* clip, float pitch, bool looping, const float* volume) {
  if (!clip) return;
  rv::AudioSource* s = FreeSource();
  if (!s) return;  // all busy: dropped, nothing interrupted
  s->SetPitch(pitch);
  s->SetLoop(looping);
  // A null volume keeps the source's last one: after a request at 0.3, a looping request without a
  // volume that lands on this source also plays at 0.3.
  if (volume) s->SetVolume(*volume);
  s->SetClip(clip);
  s->Play();
}

void ZAudioMgr::PlaySFX(const rv::AudioClip* clip) {
  const float one = 1.f;
  Play(clip, 1.f, false, &one);
}
void ZAudioMgr::PlaySFX(const rv::AudioClip* clip, bool looping) { Play(clip, 1.f, looping, nullptr); }
void ZAudioMgr::PlaySFX(const rv::AudioClip* clip, bool looping, float pitch) {
  Play(clip, pitch, looping, nullptr);
}
void ZAudioMgr::PlaySFX(const rv::AudioClip* clip, float pitch) { Play(clip, pitch, false, nullptr); }
void ZAudioMgr::PlaySFXVolume(const rv::AudioClip* clip, float volume) {
  Play(clip, 1.f, false, &volume);
}
void ZAudioMgr::PlaySFXVolume(const rv::AudioClip* clip, float volume, bool looping) {
  Play(clip, 1.f, looping, &volume);
}

void ZAudioMgr::StopSFX(const rv::AudioClip* clip) {
  if (!clip) return;
  // The same clip can sound on several sources at once, so the search doesn't end at the first
  // match.
  for (rv::AudioSource* s : sources_)
    if (s && s->clip() == clip) s->Stop();
}

bool ZAudioMgr::AnyOneShotPlaying() const {
  // Looping beds are skipped, or they would keep the menu music ducked for as long as they run.
  for (const rv::AudioSource* s : sources_)
    if (s && !s->loop() && s->isPlaying()) return true;
  return false;
}
