/*
 * Drives an endless gesture loop by chaining tween callbacks: AnimateUpperRight slides the pressed
 * sprite, AnimateRelease holds the lifted one, and AnimateReset starts over. Each step begins only
 * when the previous tween completes, so cancelling the object's tweens in OnDisable breaks the
 * loop.
 */
#include "basketball/TutorialHandAnimator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"

void TutorialHandAnimator::SetSprite(const rv::Sprite& s) {
  if (auto* img = gameObject()->GetComponent<rv::Image>()) img->sprite = s;
  else if (auto* r = gameObject()->GetComponent<rv::SpriteRenderer>()) r->sprite = s;
}

void TutorialHandAnimator::AnimateUpperRight(rv::Vec3 position) {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(gameObject());
  currentPosition = position;
  transform().SetPosition(position);
  tw.Move(gameObject(), position + kSlide, kSlideSeconds).SetOnComplete([this] { AnimateRelease(); });
  SetSprite(m_spriteDown);
}

void TutorialHandAnimator::AnimateRelease() {
  SetSprite(m_spriteUp);
  // Moving to the current x leaves the hand where it is; the tween only times the rest.
  engine().tweens().MoveX(gameObject(), transform().position().x, kRestSeconds).SetOnComplete([this] {
    AnimateReset();
  });
}

void TutorialHandAnimator::AnimateReset() {
  transform().SetLocalPosition(currentPosition);
  AnimateUpperRight(currentPosition);
}

void TutorialHandAnimator::OnDisable() { engine().tweens().CancelAll(gameObject()); }
