#pragma once

namespace rv {
class PrefStore;
}

namespace rv::scene {

/// Wipes the player's whole progress: every key of `prefs` (coins, balls, modes and their
/// bests and attempts, consent) is deleted and the store flushed. Returns false when the
/// flush failed (the store then still holds the old values on disk).
bool ResetProgress(PrefStore& prefs);

}  // namespace rv::scene
