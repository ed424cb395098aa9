#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace rv {
class GameObject;
}

/// Loops a press-and-hold gesture while its object is active: the hand alternates between a
/// released and a pressing pose while a touch ripple grows under the finger (1 s released,
/// 1 s pressed). Restarts from the released pose each time it is activated. The objects are
/// scene data (the hand carries an Image) held without ownership.
class HandTutorial : public rv::Component {
 public:
  rv::GameObject* m_objHandTimer = nullptr;      ///< the hand (an Image)
  rv::GameObject* m_objOnTouchEffect = nullptr;  ///< the touch ripple
  rv::GameObject* m_objTutorialText = nullptr;   ///< not touched
  rv::Sprite m_spriteOnHold;
  rv::Sprite m_spriteOnRelease;

  static constexpr rv::Vec3 kRippleRestScale{0.7f, 0.7f, 0.45f};
  static constexpr rv::Vec3 kRippleGrowth{0.6f, 0.6f, 0.6f};
  static constexpr float kReleasedStep = 0.5f;  ///< seconds, twice per cycle
  static constexpr float kHoldSeconds = 1.f;

  void Touch();
  void Hold();
  void Release();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetHandSprite(const rv::Sprite& s);
};
