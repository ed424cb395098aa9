#pragma once
#include "engine/core/InstanceSlot.h"
#include "foundation/ZGameScene.h"

/// The pause screen: "btn_play" shows the game screen again.
class PauseScene : public ZGameScene {
 public:
  static inline rv::InstanceSlot<PauseScene> instance;
  void Awake() override;
  void OnDestroy() override;
  void OnButtonUp(ZButton* button) override;
  void OnButtonDown(ZButton*) override {}
};
