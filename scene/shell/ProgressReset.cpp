/*
 * Erases the player's progress store by store, stopping at the first that fails.
 */
#include "scene/shell/ProgressReset.h"

#include "engine/prefs/PrefStore.h"
#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/Outbox.h"

namespace rv::scene {

bool ResetProgress(PrefStore& prefs) {
  prefs.DeleteAll();
  return prefs.Flush();
}

// The stores after a failed one are left untouched, and a repeated call starts again from the
// prefs, so trying again is a full reset.
std::string EraseProgress(PrefStore& prefs, platform::GameServicesStore& services, platform::Outbox& outbox) {
  if (!ResetProgress(prefs)) return "the reset progress could not be saved";
  if (!services.EraseAll()) return "progress reset, but the local leaderboards and achievements could not be erased";
  if (!outbox.EraseAll()) return "progress and leaderboards reset, but the outbox could not be erased (see the log)";
  return {};
}

}  // namespace rv::scene
