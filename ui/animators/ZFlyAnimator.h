#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace rv {
class RectTransform;
}

/// Where a fly-in would come from (kept for scene data; the motion is a fade).
enum class FLYANIMTYPE : int32_t { FLYFROMLEFT = 0, FLYFROMRIGHT = 1, FLYFROMTOP = 2, FLYFROMBOTTOM = 3 };

/// Fades its object in each time it is enabled: alpha to 1 over kFadeSeconds. A re-enable
/// starts the fade again from the alpha the object had when it was first enabled, replacing
/// the fade still running (it never piles up tweens). The other fields are scene data that
/// do not change the motion.
class ZFlyAnimator : public rv::Component {
 public:
  static constexpr float kFadeSeconds = 2.f;

  rv::RectTransform* canvasRect = nullptr;  ///< not owned; not read
  rv::Ease tweenType = rv::Ease::InOutCubic;
  FLYANIMTYPE flyAnimType = FLYANIMTYPE::FLYFROMTOP;
  float duration = 1.f;
  float moveValue = 2.f;
  rv::Vec3 currentPosition{};

  void OnEnable() override;

 private:
  rv::Tween fade_;
  float startAlpha_ = 0.f;
  bool hasStart_ = false;
};
