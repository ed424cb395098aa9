/*
 * Gathers the elements that share the hint strip into one UISharedSlot, each with its rank from
 * HudLayout.h. Each source in the def is optional and skipped when null. Members added through the
 * local add are also registered with the wide layout, if there is one, so that they rise together.
 */
#include "scene/shell/HintStrip.h"

#include <vector>

#include "basketball/modes/FDAccuracyCourt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/shell/HudLayout.h"
#include "services/ZCrossPromo.h"
#include "services/ZRewardsMgr.h"
#include "shell/GameScene.h"
#include "ui/UISharedSlot.h"
#include "ui/UIWideLayout.h"

namespace rv::scene {

namespace {
// A wide window's strip lies higher (HudLayout.h). A member without a rect of its own rises
// by its children.
void RiseInWideWindow(UIWideLayout& wide, GameObject* member) {
  if (!member) return;
  if (auto* r = member->GetComponent<RectTransform>()) {
    wide.Rise(r);
    return;
  }
  // Looks one level down only: a rect nested deeper under a child without one is not raised.
  for (GameObject* child : member->children())
    if (auto* r = child->GetComponent<RectTransform>()) wide.Rise(r);
}
}  // namespace

UISharedSlot* BuildHintStrip(Engine& engine, const HintStripDef& def) {
  auto* strip = engine.CreateObject("HintStrip")->AddComponent<UISharedSlot>();
  // Passes a missing text on as a null object, so callers need no check of their own.
  auto textObject = [](Text* t) { return t ? t->gameObject() : nullptr; };
  // Every member but the title, whose logo only lies across the strip, rises with it.
  auto add = [&](GameObject* member, int rank) {
    strip->Add(member, rank);
    if (def.wide) RiseInWideWindow(*def.wide, member);
  };
  if (GameScene* g = def.game) {
    strip->Add(g->m_objTitleGroup, hud::kHintTitle);
    add(textObject(g->m_textMiss), hud::kHintRunMessage);
    add(g->m_objectMiss, hud::kHintRunMessage);
    // The list may be empty, so it is checked before its first button is taken; the other buttons
    // do not join the strip.
    if (!g->m_listButtons.empty()) add(g->m_listButtons[0], hud::kHintRunMessage);
    add(g->m_objectNoInternet, hud::kHintNotice);
    add(g->m_objectTextTutorial, hud::kHintTutorial);
    add(g->m_objectTutorialBanner, hud::kHintTutorial);
  }
  if (ZRewardsMgr* r = def.rewards) {
    add(r->m_objectGetCash, hud::kHintNotice);
    add(r->m_objectButtons, hud::kHintOffer);
  }
  if (def.crossPromo) add(def.crossPromo->objCrossPromoGroup, hud::kHintCrossPromo);
  if (def.accuracy) add(textObject(def.accuracy->m_textTries), hud::kHintModeHint);
  // Runs once all members are in, so the first choice is made among the full set.
  strip->Apply();
  return strip;
}

}  // namespace rv::scene
