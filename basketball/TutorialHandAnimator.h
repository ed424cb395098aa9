#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// Loops a press-and-slide gesture on its object's sprite (a SpriteRenderer or an Image):
/// slide up and right for 0.6 s pressed, rest lifted 0.8 s, jump back. Started by
/// AnimateUpperRight; runs until the object is deactivated.
class TutorialHandAnimator : public rv::Component {
 public:
  rv::Sprite m_spriteDown;
  rv::Sprite m_spriteUp;
  rv::Vec3 currentPosition{};  ///< the loop's start (world position)

  static constexpr rv::Vec3 kSlide{3, 8, 0};
  static constexpr float kSlideSeconds = 0.6f;
  static constexpr float kRestSeconds = 0.8f;

  void AnimateUpperRight(rv::Vec3 position);
  void AnimateRelease();
  void AnimateReset();

  void OnDisable() override;

 private:
  void SetSprite(const rv::Sprite& s);
};
