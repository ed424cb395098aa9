/*
 * Runs an endless cycle in which each step starts a tween or timer whose completion calls the
 * next: Touch, Hold, Release, then Touch again. The waits sit on the hand or the ripple, so
 * cancelling the tweens of both objects stops the cycle, which is done on disable and before each
 * fresh start.
 */
#include "basketball/HandTutorial.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"

void HandTutorial::SetHandSprite(const rv::Sprite& s) {
  if (!m_objHandTimer) return;
  if (auto* img = m_objHandTimer->GetComponent<rv::Image>()) img->sprite = s;
  else if (auto* r = m_objHandTimer->GetComponent<rv::SpriteRenderer>()) r->sprite = s;
}

void HandTutorial::OnEnable() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(m_objOnTouchEffect);
  tw.CancelAll(m_objHandTimer);
  Touch();
}

void HandTutorial::OnDisable() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(m_objOnTouchEffect);
  tw.CancelAll(m_objHandTimer);
}

void HandTutorial::Touch() {
  SetHandSprite(m_spriteOnRelease);
  if (m_objOnTouchEffect) {
    m_objOnTouchEffect->transform().SetLocalScale(kRippleRestScale);
    m_objOnTouchEffect->SetActive(false);
  }
  // Fading to full alpha doubles as the 0.5 s wait; Release has the same one, which makes up the 1
  // s released.
  engine().tweens().Alpha(m_objHandTimer, 1.f, kReleasedStep).SetOnComplete([this] { Hold(); });
}

void HandTutorial::Hold() {
  SetHandSprite(m_spriteOnHold);
  if (!m_objOnTouchEffect) {
    // Hung on the hand, so that cancelling the hand's tweens also stops this wait.
    engine().tweens().DelayedCall(kHoldSeconds, [this] { Release(); }, m_objHandTimer);
    return;
  }
  m_objOnTouchEffect->SetActive(true);
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(m_objOnTouchEffect);
  // Grows from the rest scale (0.7, 0.7, 0.45) to (1.3, 1.3, 1.05).
  tw.Scale(m_objOnTouchEffect, m_objOnTouchEffect->transform().localScale() + kRippleGrowth, kHoldSeconds)
      .SetOnComplete([this] { Release(); });
}

void HandTutorial::Release() {
  SetHandSprite(m_spriteOnRelease);
  if (m_objOnTouchEffect) {
    m_objOnTouchEffect->SetActive(false);
    m_objOnTouchEffect->transform().SetLocalScale(kRippleRestScale);
  }
  engine().tweens().Alpha(m_objHandTimer, 1.f, kReleasedStep).SetOnComplete([this] { Touch(); });
}
