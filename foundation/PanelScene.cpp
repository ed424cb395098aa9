/*
 * Looks up a clicked button's name in a list of routes and runs the action found, and opens or
 * closes panels through the game manager or directly.
 */
#include "foundation/PanelScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/ZButton.h"
#include "foundation/ZGameMgr.h"

void PanelScene::Route(std::string name, std::function<void()> action) {
  routes_.emplace_back(std::move(name), std::move(action));
}

void PanelScene::OnButtonUp(ZButton* button) {
  // Routes are tried in the order added, so the first non-empty action wins when a name is routed
  // twice.
  for (const auto& [name, action] : routes_)
    if (IsButton(button, name) && action) {
      action();
      return;
    }
}

void PanelScene::Show(rv::GameObject* panel, bool on) {
  if (!panel) return;
  ZGameMgr* mgr = ZGameMgr::instance;
  const auto* screen = panel->GetComponent<PanelScene>();
  const bool registered =
      mgr && screen &&
      std::find(mgr->m_listGameScenes.begin(), mgr->m_listGameScenes.end(), screen) != mgr->m_listGameScenes.end();
  // The manager finds screens by name, so a panel outside its list is switched directly.
  if (!registered) {
    panel->SetActive(on);
  } else if (on) {
    mgr->ShowScene(panel->name());
  } else {
    mgr->HideScene(panel->name());
  }
}

bool PanelScene::IsOpen(const rv::GameObject* panel) { return panel && panel->activeInHierarchy(); }
