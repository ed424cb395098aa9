#pragma once
#include "engine/core/InstanceSlot.h"
#include "foundation/ZGameScene.h"

/// The home screen: "btn_play" shows the game screen, "btn_shop" the shop; neither while a
/// panel is open over it.
class HomeScene : public ZGameScene {
 public:
  static inline rv::InstanceSlot<HomeScene> instance;
  void Awake() override;
  void OnDestroy() override;
  void OnButtonUp(ZButton* button) override;
  void OnButtonDown(ZButton*) override {}
};
