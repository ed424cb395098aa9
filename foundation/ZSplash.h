#pragma once
#include "engine/core/Component.h"

/// The start-up scene's component: loads the game scene (build index 1) 2 seconds after its
/// first frame.
class ZSplash : public rv::Component {
 public:
  static constexpr float kDelaySeconds = 2.f;
  static constexpr int kGameSceneIndex = 1;
  void Start() override;

 private:
  rv::Sequence LoadLater();
};
