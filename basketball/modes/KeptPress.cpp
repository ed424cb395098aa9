#include "basketball/modes/KeptPress.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "shell/FDGamesceneInstance.h"

namespace modes {

bool KeptPress::Due(const FDGamesceneInstance& mode, bool ready) {
  const rv::Input& in = mode.engine().input();
  if (in.GetPointerDown()) {
    // A fresh press is the mode's own when it can be charged; otherwise it waits here.
    kept_ = !ready && !mode.IsButtonPressed();
    return false;
  }
  if (!kept_) return false;
  if (!in.GetPointer() || in.GetPointerUp()) {
    kept_ = false;
    return false;
  }
  if (!ready) return false;
  kept_ = false;
  return true;
}

}  // namespace modes
