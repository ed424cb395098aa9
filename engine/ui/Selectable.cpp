/*
 * Derives one of three looks from the interactable flag, the canvas groups and two pointer flags,
 * and puts it on the target graphic. The event methods change a flag and reapply the look at once.
 * LateUpdate compares the state with the last applied one, for changes that arrive without an
 * event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace rv {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableAt(*gameObject());
}

SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  return IsPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

Graphic* Selectable::graphic() const {
  return targetGraphic ? targetGraphic : gameObject()->GetComponent<Graphic>();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  // The down flag stays set, so sliding back over the element shows it pressed again.
  pointerInside_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  // Cleared so that the element does not come back pressed when it is enabled again.
  pointerDown_ = pointerInside_ = false;
  ApplyState();
}

void Selectable::LateUpdate() {
  if (!applied_ || currentState() != appliedState_) ApplyState();
}

void Selectable::ApplyState() {
  const SelectionState s = currentState();
  Graphic* g = graphic();
  // With no graphic yet this stays false, and LateUpdate tries again each frame until one exists.
  applied_ = g != nullptr;
  appliedState_ = s;
  if (!g) return;
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color c = s == SelectionState::Pressed    ? colors.pressedColor
                : s == SelectionState::Disabled ? colors.disabledColor
                                                : colors.normalColor;
      // The multiplier also scales alpha, and the results are capped: 0.78 times 2 gives 1, not
      // 1.56.
      const float m = colors.colorMultiplier;
      g->SetTint({math::Clamp01(c.r * m), math::Clamp01(c.g * m), math::Clamp01(c.b * m),
                  math::Clamp01(c.a * m)});
      break;
    }
    case Transition::SpriteSwap:
      // A target that is not an Image keeps its look under this transition.
      if (auto* img = dynamic_cast<Image*>(g)) {
        if (s == SelectionState::Pressed)
          img->SetOverrideSprite(spriteState.pressedSprite);
        else if (s == SelectionState::Disabled)
          img->SetOverrideSprite(spriteState.disabledSprite);
        else
          img->SetOverrideSprite(std::nullopt);
      }
      break;
  }
}

}  // namespace rv
