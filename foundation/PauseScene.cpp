/*
 * The last screen to wake holds the instance slot, and destroying an older one leaves it alone.
 */
#include "foundation/PauseScene.h"

#include "foundation/ZGameMgr.h"

void PauseScene::Awake() { instance = this; }

void PauseScene::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PauseScene::OnButtonUp(ZButton* button) {
  if (!ZGameMgr::instance) return;
  if (IsButton(button, "btn_play")) ZGameMgr::instance->ShowScene("GameScene");
}
