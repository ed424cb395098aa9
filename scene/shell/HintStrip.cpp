#include "scene/shell/HintStrip.h"

#include "basketball/modes/FDAccuracyCourt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "scene/shell/HudLayout.h"
#include "services/ZCrossPromo.h"
#include "services/ZRewardsMgr.h"
#include "shell/GameScene.h"
#include "ui/UISharedSlot.h"

namespace rv::scene {

UISharedSlot* BuildHintStrip(Engine& engine, const HintStripDef& def) {
  auto* strip = engine.CreateObject("HintStrip")->AddComponent<UISharedSlot>();
  auto textObject = [](Text* t) { return t ? t->gameObject() : nullptr; };
  if (GameScene* g = def.game) {
    strip->Add(g->m_objTitleGroup, hud::kHintTitle);
    strip->Add(textObject(g->m_textMiss), hud::kHintRunMessage);
    strip->Add(g->m_objectMiss, hud::kHintRunMessage);
    if (!g->m_listButtons.empty()) strip->Add(g->m_listButtons[0], hud::kHintRunMessage);
    strip->Add(g->m_objectNoInternet, hud::kHintNotice);
    strip->Add(g->m_objectTextTutorial, hud::kHintTutorial);
    strip->Add(g->m_objectTutorialBanner, hud::kHintTutorial);
  }
  if (ZRewardsMgr* r = def.rewards) {
    strip->Add(r->m_objectGetCash, hud::kHintNotice);
    strip->Add(r->m_objectButtons, hud::kHintOffer);
  }
  if (def.crossPromo) strip->Add(def.crossPromo->objCrossPromoGroup, hud::kHintCrossPromo);
  if (def.accuracy) strip->Add(textObject(def.accuracy->m_textTries), hud::kHintModeHint);
  strip->Apply();
  return strip;
}

}  // namespace rv::scene
