#pragma once
#include "engine/core/Component.h"

namespace rv {

struct PointerEventData;

/// Implemented by interface components that react to the pointer (buttons, toggles, scroll
/// views, triggers). The input module finds the nearest object at or above the element under
/// the pointer that has a press handler (or a drag handler) and calls every such handler on
/// that object, in component order. An object whose Selectable is not interactable gets no
/// events at all. Enter and exit go to every handler on the hovered element and its ancestors.
class PointerHandler {
 public:
  /// `self`: the component that is this handler; marked so that the input module's searches
  /// skip every other component without a type test.
  explicit PointerHandler(Component* self) { self->AddKind(kKindPointerHandler); }
  virtual ~PointerHandler() = default;
  /// Takes down, up and click. False for drag-only handlers.
  virtual bool HandlesPress() const { return true; }
  virtual bool HandlesDrag() const { return false; }
  /// Takes the mouse wheel turned over it (the nearest such handler at or above the element).
  virtual bool HandlesScroll() const { return false; }

  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  /// The press ends: released anywhere, or taken over by a drag.
  virtual void OnPointerUp(const PointerEventData&) {}
  /// Released over the element that got the press, with no drag in between.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace rv
