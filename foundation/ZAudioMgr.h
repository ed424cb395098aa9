#pragma once
#include <array>

#include "foundation/ZSingleton.h"

namespace rv {
class AudioSource;
struct AudioClip;
}  // namespace rv

/// Every sound effect of the game, looping beds included, goes through this fixed pool of
/// sources. A request takes the first source that is not playing; when all are busy it is
/// dropped. A source keeps the volume, pitch and loop flag its last request gave it.
/// Clips are not owned (they live in the engine's ClipLibrary).
class ZAudioMgr : public ZSingleton<ZAudioMgr> {
 public:
  static constexpr int kSourceCount = 25;

  /// Builds the pool on the manager's own object.
  void Awake() override;

  /// Pitch 1, no loop, volume 1.
  void PlaySFX(const rv::AudioClip* clip);
  /// Pitch 1, loop as given, volume unchanged.
  void PlaySFX(const rv::AudioClip* clip, bool looping);
  /// Pitch and loop as given, volume unchanged.
  void PlaySFX(const rv::AudioClip* clip, bool looping, float pitch);
  /// Pitch as given, no loop, volume unchanged.
  void PlaySFX(const rv::AudioClip* clip, float pitch);
  /// Pitch 1, no loop, volume as given.
  void PlaySFXVolume(const rv::AudioClip* clip, float volume);
  /// Pitch 1, loop and volume as given.
  void PlaySFXVolume(const rv::AudioClip* clip, float volume, bool looping);
  /// Stops every source whose current clip is `clip`.
  void StopSFX(const rv::AudioClip* clip);

  /// Whether a clip that does not loop is sounding on one of the sources.
  bool AnyOneShotPlaying() const;

  /// The pool, in order (exactly kSourceCount once awake).
  const std::array<rv::AudioSource*, kSourceCount>& m_listAudioSource() const { return sources_; }

 private:
  rv::AudioSource* FreeSource() const;
  void Play(const rv::AudioClip* clip, float pitch, bool looping, const float* volume);
  std::array<rv::AudioSource*, kSourceCount> sources_{};
};
