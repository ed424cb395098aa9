#include "scene/arcade/ArcadeDump.h"

#include <algorithm>
#include <vector>

#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneFlappy.h"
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

int PipeColorIndex(const PoleObject* pole) {
  const auto* r = pole->m_topPipeObject ? pole->m_topPipeObject->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
  if (!r) return -1;
  for (size_t i = 0; i < pole->m_listColorMaterials.size(); ++i)
    if (pole->m_listColorMaterials[i] == r->color) return static_cast<int>(i);
  return -1;
}

json Flappy(const FDGamesceneFlappy* m) {
  json poles = json::array();
  if (m->m_rootSpawnedObjects) {
    std::vector<PoleObject*> live;
    m->m_rootSpawnedObjects->GetComponentsInChildren(live);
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
  return {{"name", "FDGamesceneFlappy"},
          {"state", ModeStateName(m->m_eModeState)},
          {"poles", std::move(poles)},
          {"poles_spawned", m->currentXIndex},
          {"character", Character(m->Character)},
          {"light_index", m->lightIndex()}};
}
}  // namespace

json DescribeArcadeMode(const FDGamesceneInstance* mode) {
  if (const auto* flappy = dynamic_cast<const FDGamesceneFlappy*>(mode)) return Flappy(flappy);
  return nullptr;
}

}  // namespace rv::scene
