#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace rv {

/// Plain press / release / click callbacks for an element that is not a button (the play
/// area: its press and release reach the game whatever the pointer does in between).
/// onPointerUp runs when the press ends, wherever the pointer is.
class EventTrigger : public Component, public PointerHandler {
 public:
  EventTrigger() : PointerHandler(this) {}
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;
  UiEvent<> onPointerClick;

  void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerClick(const PointerEventData&) override { onPointerClick.Invoke(); }
};

}  // namespace rv
