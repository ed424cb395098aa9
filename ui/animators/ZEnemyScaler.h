#pragma once
#include "engine/core/Component.h"

/// Squashes from the first frame on: the y scale goes to kScaleY over kSeconds and back,
/// forever, ease in-out cubic.
class ZEnemyScaler : public rv::Component {
 public:
  static constexpr float kScaleY = 0.6f;
  static constexpr float kSeconds = 0.5f;

  void Start() override;
};
