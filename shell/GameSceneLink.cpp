// What the services ask of the game scene (GameLink) beyond the operations it has anyway.
#include "engine/core/GameObject.h"
#include "shell/GameScene.h"
#include "shell/shop/ShopScene.h"

void GameScene::SetupShop() {
  if (ShopScene::instance) ShopScene::instance->SetupScene(false);
}

void GameScene::ShowNoInternet() {
  if (m_objectNoInternet) m_objectNoInternet->SetActive(true);
}

std::optional<float> GameScene::NotchOffset() const {
  if (!m_hasNotch) return std::nullopt;
  return m_NotchOffset;
}
