/*
 * Runs the delay as a coroutine, so Start returns without blocking the frame.
 */
#include "foundation/ZSplash.h"

#include "engine/core/Engine.h"

void ZSplash::Start() { StartSequence(LoadLater()); }

rv::Sequence ZSplash::LoadLater() {
  co_await rv::WaitSeconds{kDelaySeconds};
  engine().LoadScene(kGameSceneIndex);
}
