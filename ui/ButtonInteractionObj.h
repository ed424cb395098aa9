#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class Button;
class Image;
class RectTransform;
class Shadow;
}  // namespace rv

/// Moves a button's face down while the button shows its pressed sprite (sprite-swap
/// transition), and hides its shadow meanwhile.
class ButtonInteractionObj : public rv::Component {
 public:
  /// Not owned. The button whose pressed sprite is compared; its image.
  rv::Button* m_ButtonComponent = nullptr;
  rv::Image* m_ButtonImg = nullptr;
  /// The rect that moves when pressed; its anchored position at rest.
  rv::RectTransform* m_ParentObjRect = nullptr;
  rv::Vec2 m_normalParentPos{};
  /// Optional shadow, shown exactly while not pressed.
  rv::Shadow* m_Shadow = nullptr;
  /// Vertical offset while pressed, canvas units (y up: negative moves down).
  float m_ParentPressedPos = -6.75f;

  /// Whether the image currently shows the button's pressed sprite.
  bool IsPressed() const;

  /// Takes m_normalParentPos from the rect when it is already set at creation.
  void Awake() override;
  /// Otherwise (fields assigned after AddComponent) before the first frame.
  void Start() override;
  void Update() override;

 private:
  bool captured_ = false;
};
