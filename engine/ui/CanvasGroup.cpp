/*
 * Answers for a single object what its canvas groups add up to, by climbing from it to the top of
 * the hierarchy.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace rv {

bool CanvasGroup::InteractableAt(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->parent())
    if (auto* cg = o->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->interactable)
      return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->parent())
    if (auto* cg = o->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->blocksRaycasts)
      return false;
  return true;
}

// Without an enabled group the result is 1; two nested groups at 0.5 give 0.25.
float CanvasGroup::AlphaAt(const GameObject& g) {
  float alpha = 1.f;
  for (const GameObject* o = &g; o; o = o->parent())
    if (auto* cg = o->GetComponent<CanvasGroup>(); cg && cg->enabled()) alpha *= cg->alpha;
  return alpha;
}

}  // namespace rv
