/*
 * Poses one object with rotation tweens, where a new request replaces the running one and Release
 * leads into Reset on completion.
 */
#include "ui/animators/SpatulaAnimator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

void SpatulaAnimator::Animate(float p_curSensistivity) {
  (void)p_curSensistivity;
  if (!m_objSpatula) return;
  // Snapping to rest first makes the wind-up cover the same 30 degrees about x, whatever pose was
  // interrupted.
  m_objSpatula->transform().SetLocalEulerAngles(kRest);
  engine().tweens().CancelAll(m_objSpatula);
  engine().tweens().RotateLocal(m_objSpatula, kWound, kWindSeconds);
}

void SpatulaAnimator::Release() {
  if (!m_objSpatula) return;
  engine().tweens().CancelAll(m_objSpatula);
  engine().tweens().RotateLocal(m_objSpatula, kFlicked, kFlickSeconds).SetOnComplete([this] { Reset(); });
}

void SpatulaAnimator::Reset() {
  if (!m_objSpatula) return;
  engine().tweens().CancelAll(m_objSpatula);
  engine().tweens().RotateLocal(m_objSpatula, kRest, kResetSeconds);
}
