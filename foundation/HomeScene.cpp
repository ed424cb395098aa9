#include "foundation/HomeScene.h"

#include "foundation/ZGameMgr.h"

void HomeScene::Awake() { instance = this; }

void HomeScene::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void HomeScene::OnButtonUp(ZButton* button) {
  // A click whose own action opened a panel over the title (PLAY before the privacy question
  // is answered asks it) stays on the title.
  if (!ZGameMgr::instance || ZGameMgr::instance->PanelOpen()) return;
  if (IsButton(button, "btn_play"))
    ZGameMgr::instance->ShowScene("GameScene");
  else if (IsButton(button, "btn_shop"))
    ZGameMgr::instance->ShowScene("ShopScene");
}
