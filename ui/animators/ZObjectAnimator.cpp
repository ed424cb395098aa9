/*
 * On each enable, cancels the running motion, restores the recorded start value and begins the
 * tween that animType selects.
 */
#include "ui/animators/ZObjectAnimator.h"

#include "engine/core/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

void ZObjectAnimator::OnEnable() {
  rv::GameObject* obj = gameObject();
  rv::Transform& t = obj->transform();
  rv::ColorTarget* target = obj->GetComponent<rv::ColorTarget>();
  motion_.Cancel();
  switch (animType) {
    case ANIM_TYPE::SHAKE_ONCE: {
      // The one rest_ field holds an angle here and an alpha in the other case, so animType must
      // keep its value once a motion has started.
      if (!hasRest_) rest_ = t.localEulerAngles().z;
      const rv::Vec3 e = t.localEulerAngles();
      t.SetLocalEulerAngles({e.x, e.y, rest_});
      motion_ = engine().tweens().RotateZ(obj, value, time).SetEase(rv::Ease::InOutElastic).SetLoopPingPong(2);
      break;
    }
    case ANIM_TYPE::LOOP_ALPHA_INOUT:
      if (target) {
        if (!hasRest_) rest_ = target->GetColor().a;
        target->SetColor(target->GetColor().WithAlpha(rest_));
      }
      motion_ = engine().tweens().Alpha(obj, value, time).SetEase(tweenType).SetLoopPingPong();
      break;
    // Returns before hasRest_ is set, so a type chosen later still records its own start value.
    case ANIM_TYPE::NONE: return;
  }
  hasRest_ = true;
}
