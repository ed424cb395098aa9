/*
 * Reads and writes the volumes as whole percents and hands the audio backend a fraction from 0 to
 * 1. Both reading and storing clamp, so an out-of-range number in the store never reaches the
 * audio. The volume setters store and flush first, then apply the clamped value; full screen is
 * only stored here.
 */
#include "shell/PlayerSettings.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/PrefKeys.h"

namespace PlayerSettings {
namespace {
constexpr int kFullVolume = 100;  // percent

int StoredPercent(const rv::PrefStore& prefs, const char* key) {
  return std::clamp(prefs.GetInt(key, kFullVolume), 0, kFullVolume);
}
// The cast keeps this from being an integer division: 70 gives 0.7 rather than 0.
float Level(int percent) { return static_cast<float>(percent) / kFullVolume; }
// A request for 110 is stored and returned as 100, so the caller can show what was really kept.
int StorePercent(rv::PrefStore& prefs, const char* key, int percent) {
  percent = std::clamp(percent, 0, kFullVolume);
  prefs.SetInt(key, percent);
  prefs.Flush();
  return percent;
}
}  // namespace

int StoredEffectsVolume(const rv::PrefStore& prefs) { return StoredPercent(prefs, rv::game::keys::kEffectsVolume); }
int StoredMusicVolume(const rv::PrefStore& prefs) { return StoredPercent(prefs, rv::game::keys::kMusicVolume); }
// Exactly 1 means full screen; any other stored number reads as a window.
bool StoredFullscreen(const rv::PrefStore& prefs) { return prefs.GetInt(rv::game::keys::kFullscreen, 0) == 1; }

void ApplyVolumes(const rv::PrefStore& prefs, rv::AudioBackend& audio) {
  audio.SetEffectsVolume(Level(StoredEffectsVolume(prefs)));
  audio.SetMusicVolume(Level(StoredMusicVolume(prefs)));
}

int SetEffectsVolume(rv::PrefStore& prefs, rv::AudioBackend& audio, int percent) {
  percent = StorePercent(prefs, rv::game::keys::kEffectsVolume, percent);
  audio.SetEffectsVolume(Level(percent));
  return percent;
}

int SetMusicVolume(rv::PrefStore& prefs, rv::AudioBackend& audio, int percent) {
  percent = StorePercent(prefs, rv::game::keys::kMusicVolume, percent);
  audio.SetMusicVolume(Level(percent));
  return percent;
}

void SetFullscreen(rv::PrefStore& prefs, bool on) {
  prefs.SetInt(rv::game::keys::kFullscreen, on ? 1 : 0);
  prefs.Flush();
}

}  // namespace PlayerSettings
