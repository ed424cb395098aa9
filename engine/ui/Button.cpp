/*
 * Turns pointer events into button callbacks, after Selectable has handled a press or release.
 */
#include "engine/ui/Button.h"

namespace rv {

void Button::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  onDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  onUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
  // Only the click is gated; onDown and onUp fire even when not interactable.
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace rv
