/*
 * Clicks do nothing without a game manager, and only the screen holding the instance slot clears
 * it on destruction.
 */
#include "foundation/ResultsScene.h"

#include "foundation/ZGameMgr.h"

void ResultsScene::Awake() { instance = this; }

void ResultsScene::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ResultsScene::OnButtonUp(ZButton* button) {
  if (!ZGameMgr::instance) return;
  if (IsButton(button, "btn_play")) ZGameMgr::instance->ShowScene("HomeScene");
}
