/*
 * Clicks and direct calls both change the value through SetIsOn, which updates the check graphic
 * before listeners run, so they see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace rv {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) {
    ShowGraphic();
    return;
  }
  isOn_ = on;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (checkGraphic) checkGraphic->SetEnabled(isOn_);
}

}  // namespace rv
