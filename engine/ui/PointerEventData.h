#pragma once
#include "engine/core/Math.h"

namespace rv {

class GameObject;

/// What the input module knows about one pointer. Positions in screen pixels (y down).
/// The object references are not owned; the module clears them when an object is destroyed.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{};
  Vec2 delta{};              ///< movement since the last frame
  Vec2 pressPosition{};
  Vec2 scrollDelta{};        ///< wheel steps this frame (y positive: up)
  GameObject* pointerEnter = nullptr;     ///< the element under the pointer (the raycast hit)
  GameObject* pointerPress = nullptr;     ///< the element that received the press, while held
  GameObject* rawPointerPress = nullptr;  ///< the raycast hit of the press, while held
  GameObject* pointerDrag = nullptr;      ///< the element that drags (scroll view), while held
  bool eligibleForClick = false;          ///< a release over pointerPress will click it
  bool dragging = false;
};

}  // namespace rv
