/*
 * Builds the arena first and the shot effects second, and returns both managers as plain pointers
 * that the caller must not delete.
 */
#include "scene/basketball/BasketballLooks.h"

#include "scene/basketball/CourtBuilder.h"
#include "scene/basketball/EffectsBuilder.h"

namespace rv::scene {

BasketballLooks BuildBasketballLooks(Engine& engine, int32_t modeCount, GameObject* camera, ColorTarget* modeText) {
  BasketballLooks l;
  l.court = BuildCourtAndCrowd(engine, modeCount, modeText);
  l.effects = BuildShotEffects(engine, camera);
  return l;
}

}  // namespace rv::scene
