#pragma once
#include "engine/core/InstanceSlot.h"
#include "foundation/ZGameScene.h"

/// The results screen: "btn_play" goes back to the home screen.
class ResultsScene : public ZGameScene {
 public:
  static inline rv::InstanceSlot<ResultsScene> instance;
  void Awake() override;
  void OnDestroy() override;
  void OnButtonUp(ZButton* button) override;
  void OnButtonDown(ZButton*) override {}
};
