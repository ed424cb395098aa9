#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandler.h"

namespace rv {

class Graphic;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Pressed, Disabled };

/// Tints of the colour-tint transition (multiplied with the graphic's colour).
struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.f;
};

/// Sprites of the sprite-swap transition; unset ones fall back to the image's own sprite.
struct SpriteState {
  std::optional<Sprite> pressedSprite;
  std::optional<Sprite> disabledSprite;
};

/// Base of buttons and toggles: the interactable flag and the pressed / disabled looks.
/// Pressed means the press landed on this element and the pointer is still over it; sliding
/// off shows the normal look again. The look is applied to targetGraphic (by default the
/// first Graphic on this object) at once on every change.
class Selectable : public Component, public PointerHandler {
 public:
  static constexpr uint32_t kKind = kKindSelectable;
  using KindClass = Selectable;  ///< the class that sets the bit
  Selectable() : PointerHandler(this) { AddKind(kKind); }
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  /// Not owned; nullptr means the first Graphic on this object.
  Graphic* targetGraphic = nullptr;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Own flag and every CanvasGroup above.
  bool IsInteractable() const;
  bool IsPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }
  SelectionState currentState() const;
  Graphic* graphic() const;

  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;

  void OnEnable() override;
  void OnDisable() override;
  /// Catches changes of the canvas groups above.
  void LateUpdate() override;

 protected:
  void ApplyState();

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool applied_ = false;
  SelectionState appliedState_ = SelectionState::Normal;
};

}  // namespace rv
