/*
 * Restarts a fade on each enable, keeping its tween so the next enable can cancel it.
 */
#include "ui/animators/ZFlyAnimator.h"

#include "engine/core/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

void ZFlyAnimator::OnEnable() {
  fade_.Cancel();
  if (auto* target = gameObject()->GetComponent<rv::ColorTarget>()) {
    // Read once, since later enables may find the alpha already raised by a fade.
    if (!hasStart_) startAlpha_ = target->GetColor().a;
    hasStart_ = true;
    target->SetColor(target->GetColor().WithAlpha(startAlpha_));
  }
  fade_ = engine().tweens().Alpha(gameObject(), 1.f, kFadeSeconds);
}
