#pragma once

namespace rv {
class AudioBackend;
class PrefStore;
}  // namespace rv

/// The player's settings kept in the preference store (the keys are in foundation/PrefKeys.h): the sound effects' and the music's
/// levels (whole percent, 0..100) and full screen. A missing key means full volume and a
/// window. Nothing here owns the store or the audio.
namespace PlayerSettings {

inline constexpr int kVolumeStep = 10;  ///< percent per − / + press

int StoredEffectsVolume(const rv::PrefStore& prefs);
int StoredMusicVolume(const rv::PrefStore& prefs);
bool StoredFullscreen(const rv::PrefStore& prefs);

/// Gives the stored levels to `audio` (at start, and after the progress was erased).
void ApplyVolumes(const rv::PrefStore& prefs, rv::AudioBackend& audio);
/// Stores `percent` (clamped to 0..100), gives it to `audio` and saves; returns what was stored.
int SetEffectsVolume(rv::PrefStore& prefs, rv::AudioBackend& audio, int percent);
int SetMusicVolume(rv::PrefStore& prefs, rv::AudioBackend& audio, int percent);
/// Stores the choice for the next start and saves.
void SetFullscreen(rv::PrefStore& prefs, bool on);

}  // namespace PlayerSettings
