#pragma once

class FDAccuracyCourt;
class GameScene;
class UISharedSlot;
class UIWideLayout;
class ZCrossPromo;
class ZRewardsMgr;

namespace rv {
class Engine;
}

namespace rv::scene {

/// What shares the hint strip (HudLayout.h); any may be missing. Engine-owned, not owned here.
struct HintStripDef {
  GameScene* game = nullptr;        ///< the title, the run's message, marker, notices and the tutorial
  ZRewardsMgr* rewards = nullptr;   ///< the reward offer and its earned-coins popup
  ZCrossPromo* crossPromo = nullptr;
  FDAccuracyCourt* accuracy = nullptr;  ///< its standing hint
  UIWideLayout* wide = nullptr;         ///< raises the strip's members (all but the title) in a wide window
};

/// The strip as one shared place ("HintStrip", a UISharedSlot) whose members take their
/// turns by HintRank. Build after the shell, the play and the services.
UISharedSlot* BuildHintStrip(Engine& engine, const HintStripDef& def);

}  // namespace rv::scene
