/*
 * Builds one arena and a CourtManager that re-dresses it: every mode position gets a CourtData
 * made from an arena style, and a callback applies the same style to the parts the manager does
 * not hold itself.
 */
#include "scene/basketball/CourtBuilder.h"

#include "basketball/CourtManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/basketball/PlayView.h"
#include "scene/looks/CourtLook.h"
#include "scene/looks/CourtStyle.h"
#include "scene/looks/TitleLook.h"

namespace rv::scene {

namespace {
// Both crowd pictures are frames of one style, drawn with the same floor drop as the arena itself,
// so swapping them does not shift the crowd.
CourtData CourtOf(const looks::CourtStyle& style) {
  CourtData c;
  c.CourtTexture = looks::FloorSprite(style);
  c.CourtColor = style.background;
  c.ModeTextColor = style.modeText;
  c.CrowdTex1 = looks::CrowdFrame(style, 0, play::kArenaFloorDrop);
  c.CrowdTex2 = looks::CrowdFrame(style, 1, play::kArenaFloorDrop);
  c.TitleScreen = looks::TitleSprite(style);
  return c;
}
}  // namespace

CourtManager* BuildCourtAndCrowd(Engine& engine, int32_t modeCount, ColorTarget* modeText) {
  looks::CourtParts arena = looks::BuildCourt(engine, looks::CourtStyleAt(0), play::kArenaFloorDrop);
  arena.root->transform().SetLocalScale({play::kArenaScale, play::kArenaScale, 1});
  arena.root->transform().SetPosition({0, play::kArenaOffsetY, 0});

  GameObject* obj = engine.CreateObject("CourtManager");
  // Kept off while the fields below are filled, so the manager does not wake half set up.
  obj->SetActive(false);
  auto* court = obj->AddComponent<CourtManager>();
  // Mode position i wears arena style i (the styles wrap round).
  for (int32_t i = 0; i < modeCount; ++i) court->m_listOfCourtData.push_back(CourtOf(looks::CourtStyleAt(i)));
  court->m_objCourt = arena.floor->gameObject();
  court->m_textModeIndicator = modeText;
  court->m_objCrowd = arena.crowd.objects;
  // A modeCount of 0 leaves the list empty, and front() would then be undefined.
  if (!court->m_listOfCourtData.empty()) {
    court->m_crowdTex1 = court->m_listOfCourtData.front().CrowdTex1;
    court->m_crowdTex2 = court->m_listOfCourtData.front().CrowdTex2;
  }
  // Walls, banners, lines and boards follow the mode too; the court's own fields are set after.
  court->m_onDress = [arena](int32_t i) mutable { looks::ApplyCourtStyle(arena, looks::CourtStyleAt(i), nullptr); };
  // Last, once the list, the references and m_onDress are in place. The callback holds its own
  // copy of the arena's parts, since the local one ends with this function.
  obj->SetActive(true);
  return court;
}

}  // namespace rv::scene
