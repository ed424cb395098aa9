#include "scene/shell/ProgressReset.h"

#include "engine/prefs/PrefStore.h"

namespace rv::scene {

bool ResetProgress(PrefStore& prefs) {
  prefs.DeleteAll();
  return prefs.Flush();
}

}  // namespace rv::scene
