#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

/// What a ZObjectAnimator does when enabled.
enum class ANIM_TYPE : int32_t { SHAKE_ONCE = 0, LOOP_ALPHA_INOUT = 1, NONE = 2 };

/// Animates its object each time it is enabled. SHAKE_ONCE: the rotation about z goes to
/// `value` degrees over `time` seconds and back (ease in-out elastic), ending where it began.
/// LOOP_ALPHA_INOUT: the alpha goes to `value` over `time` and back, forever (`tweenType`).
/// A re-enable puts the object back where its motion started and starts it once more,
/// replacing the one still running (it never piles up tweens).
class ZObjectAnimator : public rv::Component {
 public:
  ANIM_TYPE animType = ANIM_TYPE::NONE;
  float value = 0.f;  ///< degrees (SHAKE_ONCE) or alpha (LOOP_ALPHA_INOUT)
  float time = 1.f;   ///< seconds per leg
  rv::Ease tweenType = rv::Ease::Linear;

  void OnEnable() override;

 private:
  rv::Tween motion_;
  float rest_ = 0.f;  // the angle or alpha the first motion started from
  bool hasRest_ = false;
};
