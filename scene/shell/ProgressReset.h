#pragma once
#include <string>

namespace rv {
class PrefStore;
}
namespace rv::platform {
class GameServicesStore;
class Outbox;
}  // namespace rv::platform

namespace rv::scene {

/// Wipes the player's whole progress: every key of `prefs` (coins, balls, modes and their
/// bests and attempts, settings, consent) is deleted and the store flushed. Returns false when
/// the flush failed (the store then still holds the old values on disk).
bool ResetProgress(PrefStore& prefs);

/// Everything a reset of progress erases, in this order: `prefs` (ResetProgress), the local
/// leaderboards and achievements of `services`, and `outbox` (shares, opened addresses,
/// reminders). The stores are the caller's, open on the same data directory. Returns empty
/// when all is erased, else what was not (the stores before it are erased already).
std::string EraseProgress(PrefStore& prefs, platform::GameServicesStore& services, platform::Outbox& outbox);

}  // namespace rv::scene
