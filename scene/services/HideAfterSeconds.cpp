/*
 * Counts down on unscaled time, so a time scale of zero does not delay hiding.
 */
#include "scene/services/HideAfterSeconds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rv::scene {

void HideAfterSeconds::Update() {
  left_ -= engine().time().unscaledDeltaTime;
  if (left_ <= 0.f) gameObject()->SetActive(false);
}

}  // namespace rv::scene
