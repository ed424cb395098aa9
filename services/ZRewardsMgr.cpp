#include "services/ZRewardsMgr.h"

#include "engine/core/GameObject.h"

ZRewardsMgr* ZRewardsMgr::instance = nullptr;

void ZRewardsMgr::Awake() { instance = this; }

void ZRewardsMgr::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ZRewardsMgr::ShowRewardSuccess() {
  if (m_objectButtons) m_objectButtons->SetActive(true);
}
