/*
 * Assembles the services' part of the scene and hands back what it made. The rewards manager is
 * settled first, since the offer records, the reward panels and the shop link are all written into
 * it. Without a canvas both the reward panels and the cross-promotion panel are skipped and
 * crossPromo stays null; the sibling-games panel is built either way.
 */
#include "scene/services/ServicesScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "scene/services/CrossPromoPanel.h"
#include "scene/services/PromoLibrary.h"
#include "scene/services/RewardOffers.h"
#include "scene/services/RewardPanels.h"
#include "scene/services/TuvoCadePanel.h"
#include "scene/shell/UiKit.h"
#include "services/ZRewardsMgr.h"
#include "services/ZTuvoCade.h"
#include "shell/GameScene.h"

namespace rv::scene {
namespace {
constexpr float kBannerSpace = 110.f;  // the bottom strip the banner takes
}

ServicesParts BuildServices(Engine& engine, const ServicesDef& def) {
  ServicesParts parts;
  RegisterPromoMedia();
  parts.rewards = def.rewards ? def.rewards : engine.FindObjectOfType<ZRewardsMgr>(true);
  if (!parts.rewards) {
    log::Warn("services: the scene has no rewards manager; a new one is made");
    parts.rewards = engine.CreateObject("RewardsMgr")->AddComponent<ZRewardsMgr>();
  }
  FillRewardOffers(*parts.rewards);
  if (def.canvas) {
    BuildRewardPanels(def.canvas, *parts.rewards);
    parts.crossPromo = BuildCrossPromoPanel(def.canvas);
  }
  // A shop object the manager already has is kept.
  if (def.game && !parts.rewards->m_objectShop) parts.rewards->m_objectShop = def.game->m_objectShop;
  parts.tuvoCade = BuildTuvoCadePanel(engine);
  if (def.game && def.game->m_objTitleButtons) {
    // Copied out so that the button's callback holds the pointer itself: parts is a local, gone by
    // the time of a press.
    ZTuvoCade* panel = parts.tuvoCade;
    kit::LabelButton(def.game->m_objTitleButtons,
                     kit::At("btn_tuvocade", {1.f, 0.f}, {-20, kBannerSpace + 50}, {130, 56}), kit::color::kNeutral,
                     "GAMES", 22.f, [panel] { panel->Initialize(); });
  }
  return parts;
}

}  // namespace rv::scene
