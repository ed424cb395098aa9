#pragma once
#include "engine/core/Component.h"

/// Flings its children (small images) out from its centre each time it is enabled: every
/// piece flies a random way, kMinDistance to kMaxDistance canvas units over kFlySeconds,
/// tumbles and fades out. A burst enabled again starts over from the centre, replacing the
/// pieces' running motion. The pieces are the object's own children, made by the scene.
class ConfettiBurst : public rv::Component {
 public:
  static constexpr float kMinDistance = 180.f;  ///< canvas units
  static constexpr float kMaxDistance = 420.f;
  static constexpr float kFlySeconds = 0.9f;
  static constexpr float kFadeDelay = 0.35f;    ///< seconds before a piece starts to fade
  static constexpr float kTumbleDegrees = 540.f;

  void OnEnable() override;
};
