#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace rv {
class AudioSource;
struct AudioClip;
}  // namespace rv
class ZAudioMgr;

/// The title and menus' music: one looping clip on the music bus that fades in while the
/// scene wants it (m_wanted), fades out and holds its place when play starts, ducks under
/// the effects while one is sounding, and pauses with the application. Scene data: the clip
/// (owned by the engine's ClipLibrary), the test and the effects manager (owned by their
/// objects); the voice is an AudioSource it adds to its own object.
class MenuMusic : public rv::Component {
 public:
  static constexpr float kLevel = 0.6f;          ///< the music's own volume at full fade
  static constexpr float kFadeSeconds = 0.8f;    ///< real seconds from silent to full, and back
  static constexpr float kDuckDepth = 0.45f;     ///< share of the level taken while effects sound
  static constexpr float kDuckAttackSeconds = 0.06f;
  static constexpr float kDuckReleaseSeconds = 0.5f;

  const rv::AudioClip* m_clip = nullptr;
  /// Whether the music should be heard now (the title and its menus); unset: never.
  std::function<bool()> m_wanted;
  /// Whose one-shots duck the music; nullptr: no ducking.
  const ZAudioMgr* m_effects = nullptr;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  /// The fade, 0 (silent) to 1 (full), before ducking.
  float fade() const { return fade_; }
  /// The voice, for tests and state dumps (owned by the object).
  const rv::AudioSource* source() const { return source_; }

 private:
  rv::AudioSource* source_ = nullptr;
  float fade_ = 0.f;
  float duck_ = 0.f;
  bool appPaused_ = false;
};
