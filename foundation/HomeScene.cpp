#include "foundation/HomeScene.h"

#include "foundation/ZGameMgr.h"

void HomeScene::Awake() { instance = this; }

void HomeScene::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void HomeScene::OnButtonUp(ZButton* button) {
  if (!ZGameMgr::instance) return;
  if (IsButton(button, "btn_play"))
    ZGameMgr::instance->ShowScene("GameScene");
  else if (IsButton(button, "btn_shop"))
    ZGameMgr::instance->ShowScene("ShopScene");
}
