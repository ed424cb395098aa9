/*
 * Passes each value unchanged to the engine's preference store under the given name, with no cache
 * or flush of its own.
 */
#include "foundation/ZDBMgr.h"

#include "engine/prefs/PrefStore.h"

void ZDBMgr::SetInt(std::string_view name, int value) { engine().prefs().SetInt(name, value); }
void ZDBMgr::SetFloat(std::string_view name, float value) { engine().prefs().SetFloat(name, value); }
void ZDBMgr::SetString(std::string_view name, std::string_view value) {
  engine().prefs().SetString(name, value);
}
