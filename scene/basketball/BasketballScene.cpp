/*
 * Assembles the basketball part in one pass: gravity and ball templates come first, then arena,
 * floor, pool anchors, hoop and effects, whose handles go back to the caller in one struct.
 */
#include "scene/basketball/BasketballScene.h"

#include "scene/basketball/CourtBuilder.h"
#include "scene/basketball/EffectsBuilder.h"
#include "scene/basketball/HoopBuilder.h"

namespace rv::scene {

BasketballScene BuildBasketballScene(Engine& engine, const BasketballSceneDef& def) {
  BasketballScene s;
  ApplyWorldPhysics(engine, def.court);
  RegisterBallPrefabs(engine, def.ball);
  s.court = BuildCourtAndCrowd(engine, def.modeCount, def.modeText);
  s.floor = BuildFloor(engine, def.court);
  s.pools = BuildPoolAnchors(engine, def.court);
  s.hoop = BuildHoop(engine, def.hoop);
  s.effects = BuildShotEffects(engine, def.camera);
  return s;
}

}  // namespace rv::scene
