/*
 * Turns the current arcade mode into a JSON object for the state dump. DescribeArcadeMode picks a
 * describer by the mode's runtime type; the describers read the mode's members through const
 * pointers and hand characters and poles to shared helpers, so the flappy and level modes report
 * those in the same form. A missing piece becomes null or an empty array instead of stopping the
 * dump.
 */
#include "scene/arcade/ArcadeDump.h"

#include <algorithm>
#include <vector>

#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneFlappy.h"
#include "arcade/FDOnePixelFlappy.h"
#include "arcade/FDGamesceneLevel.h"
#include "arcade/FDRocketLander.h"
#include "arcade/LandingPads.h"
#include "arcade/LevelCourse.h"
#include "arcade/PoleObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace rv::scene {

namespace {
using nlohmann::json;

const char* BodyTypeName(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return "dynamic";
    case BodyType::Kinematic: return "kinematic";
    case BodyType::Static: return "static";
  }
  // Reached only by a value outside the cases above. With no default label, a compiler can warn
  // when a new enumerator lacks its case.
  return "static";
}

const char* ModeStateName(MODE_STATE_LEVEL s) {
  switch (s) {
    case MODE_STATE_LEVEL::IDLE: return "IDLE";
    case MODE_STATE_LEVEL::INGAME: return "INGAME";
    case MODE_STATE_LEVEL::DIE: return "DIE";
  }
  return "DIE";
}

const char* PoleKindName(POLE_STATE k) {
  switch (k) {
    case POLE_STATE::GAPFIXED: return "GAPFIXED";
    case POLE_STATE::GAPMOVING: return "GAPMOVING";
    case POLE_STATE::GAPCLOSING: return "GAPCLOSING";
    case POLE_STATE::GAPCHANGEPOS: return "GAPCHANGEPOS";
    case POLE_STATE::GAPCHOMPING: return "GAPCHOMPING";
    case POLE_STATE::GAPFIXEDANIM: return "GAPFIXEDANIM";
  }
  return "GAPFIXED";
}

// A null character gives JSON null. Without a rigidbody the body, vx and vy keys are left out, not
// set to null, so a reader must test for them. The position is in world units, the angle is the
// local z rotation.
json Character(const FDCharacter* c) {
  if (!c) return nullptr;
  const Vec3 p = c->transform().position();
  json j = {{"x", p.x}, {"y", p.y}, {"angle", c->transform().localEulerAngles().z}};
  if (const Rigidbody2D* b = c->body()) {
    j["body"] = BodyTypeName(b->bodyType());
    j["vx"] = b->velocity().x;
    j["vy"] = b->velocity().y;
  }
  return j;
}

// Finds the top pipe's sprite colour in the pole's own colour list by exact equality: a match with
// the second entry gives 1, and of equal entries the first wins. The result is -1 without a top
// pipe, without a sprite, or for a colour not in the list.
int PipeColorIndex(const PoleObject* pole) {
  const auto* r = pole->m_topPipeObject ? pole->m_topPipeObject->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
  if (!r) return -1;
  for (size_t i = 0; i < pole->m_listColorMaterials.size(); ++i)
    if (pole->m_listColorMaterials[i] == r->color) return static_cast<int>(i);
  return -1;
}

// The live poles under `root`, in spawn order.
json Poles(const GameObject* root) {
  // Stays an empty array for a null root, so readers can loop over it either way.
  json poles = json::array();
  if (root) {
    std::vector<PoleObject*> live;
    root->GetComponentsInChildren(live);
    // The hierarchy's order isn't relied on; the lowest m_currentIndex comes first.
    std::sort(live.begin(), live.end(),
              [](const PoleObject* a, const PoleObject* b) { return a->m_currentIndex < b->m_currentIndex; });
    for (const PoleObject* pole : live) {
      const Vec3 p = pole->transform().position();
      poles.push_back({{"x", p.x},
                       {"height", p.y},
                       {"gap", pole->m_gapDistanceTuning},
                       {"kind", PoleKindName(pole->m_poleType)},
                       {"color", PipeColorIndex(pole)},
                       {"hit", pole->isHit},
                       {"index", pole->m_currentIndex}});
    }
  }
  return poles;
}

json Flappy(const FDGamesceneFlappy* m) {
  // The one-pixel mode derives from the flappy mode and shares this describer, so the name is
  // taken from the runtime type.
  return {{"name", dynamic_cast<const FDOnePixelFlappy*>(m) ? "FDOnePixelFlappy" : "FDGamesceneFlappy"},
          {"state", ModeStateName(m->m_eModeState)},
          {"poles", Poles(m->m_rootSpawnedObjects)},
          {"poles_spawned", m->currentXIndex},
          {"character", Character(m->Character)},
          {"light_index", m->lightIndex()}};
}
json Level(const FDGamesceneLevel* m) {
  json pads = json::array();
  json poles = json::array();
  if (const LevelCourse* c = m->m_course) {
    // Null and switched-off pads are skipped, so an entry's place in the output need not be its
    // index in m_pads. Without a course both arrays stay empty.
    for (const GameObject* pad : c->m_pads)
      if (pad && pad->activeSelf())
        pads.push_back({{"x", pad->transform().position().x},
                        {"top", c->PadTop(pad)},
                        {"landed", pad->CompareTag(LevelCourse::kLandedTag)}});
    poles = Poles(c->m_rootSpawned);
  }
  return {{"name", "FDGamesceneLevel"},
          {"state", ModeStateName(m->m_eModeState)},
          {"pads", std::move(pads)},
          {"poles", std::move(poles)},
          {"character", Character(m->Character)}};
}

// The rocket and the pad are filled independently: each stays null when the mode has no such part.
json Lander(const FDRocketLander* m) {
  json rocket = nullptr;
  if (const Rigidbody2D* body = m->m_rigidbodyRocket) {
    const Vec3 p = body->gameObject()->transform().position();
    const Vec2 v = body->velocity();
    rocket = {{"x", p.x},
              {"y", p.y},
              {"angle", m->RocketAngle()},
              {"velocity", {{"x", v.x}, {"y", v.y}}},
              {"boost", m->thrusting()},
              {"kept_angle", m->m_currentRocketRotation},
              {"fuel", m->fuel()},
              {"wrecked", m->wrecked()}};
  }
  json pad = nullptr;
  if (const LandingPads* pads = m->m_pads) {
    const Vec2 top = pads->TargetTop();
    pad = {{"x", top.x}, {"y", top.y}};
  }
  return {{"name", "FDRocketLander"}, {"rocket", std::move(rocket)}, {"pad", std::move(pad)}};
}
}  // namespace

// The first test also catches the one-pixel mode, through its base class. A null mode fails each
// cast and ends as JSON null, like a mode of another type.
json DescribeArcadeMode(const FDGamesceneInstance* mode) {
  if (const auto* flappy = dynamic_cast<const FDGamesceneFlappy*>(mode)) return Flappy(flappy);
  if (const auto* level = dynamic_cast<const FDGamesceneLevel*>(mode)) return Level(level);
  if (const auto* lander = dynamic_cast<const FDRocketLander*>(mode)) return Lander(lander);
  return nullptr;
}

}  // namespace rv::scene
