#pragma once
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace rv {

class GameObject;
class PointerHandler;

/// Turns the engine's primary pointer into interface events, once per frame right after the
/// input phase (registered as the Input's module while enabled):
/// - press: the element under the pointer is found by the raycaster; the nearest object at
///   or above it with a press handler receives OnPointerDown (when its Selectable, if any, is
///   interactable) and becomes pointerPress; Input's selected element becomes that object,
///   or the element hit when no handler took the press, or nothing when nothing was hit;
/// - move: enter / exit follow the element under the pointer; past EventSystem's drag
///   threshold the nearest drag handler starts dragging and takes the press over;
/// - release: pointerPress gets OnPointerUp, and OnPointerClick when the pointer is over
///   the same handler object again and no drag took the press;
/// - wheel: the nearest object at or above the element under the pointer with a scroll
///   handler receives OnScroll.
/// Pointer data exists for pointer id 0 once the pointer was first pressed.
class StandaloneInputModule : public Component, public InputModule {
 public:
  /// The data of `pointerId` (only 0, the primary pointer), or nullptr when there is none.
  const PointerEventData* GetPointerData(int pointerId) const;

  void Process() override;
  void Forget(const GameObject* g) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press(GameObject* hit);
  void Release(GameObject* hit);
  void Drag();
  void Hover(GameObject* hit);
  void Scroll(GameObject* hit, Vec2 wheel);

  PointerEventData pointer_;
  bool hasData_ = false;
  bool hoverKnown_ = false;  // pointerEnter is what a raycast at pointer_.position found
};

}  // namespace rv
