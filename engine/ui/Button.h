#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rv {

/// A clickable element. onClick runs when a press that landed on the button is released over
/// it (no drag in between); onDown and onUp run at the press and at its end. Nothing runs
/// while the button is not interactable.
class Button : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onDown;
  UiEvent<> onUp;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace rv
