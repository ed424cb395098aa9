/*
 * Folds the queued events, in order, into one frame's pointer and key state. The edge flags and
 * scroll start afresh each frame, while position and the held state carry over.
 */
#include "engine/input/Input.h"

namespace rv {

void Input::BeginFrame() {
  down_ = up_ = back_ = start_ = false;
  scroll_ = {};
  for (const InputEvent& e : queue_) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        position_ = e.position;
        // Only a change of state raises an edge, so a repeated press is ignored. Press and release
        // in one frame set both flags and end with held_ false.
        if (!held_) down_ = true;
        held_ = true;
        break;
      case InputEvent::Type::PointerUp:
        position_ = e.position;
        if (held_) up_ = true;
        held_ = false;
        break;
      case InputEvent::Type::PointerMove:
        position_ = e.position;
        break;
      case InputEvent::Type::BackKey:
        back_ = true;
        break;
      case InputEvent::Type::StartKey:
        start_ = true;
        break;
      case InputEvent::Type::Scroll:
        scroll_ = scroll_ + e.scroll;
        break;
    }
  }
  queue_.clear();
}

bool Input::IsPointerOverElement() const { return ElementUnderPointer() != nullptr; }

GameObject* Input::ElementUnderPointer() const {
  return raycaster_ ? raycaster_->Raycast(position_) : nullptr;
}

void Input::Forget(const GameObject* g) {
  if (selected_ == g) selected_ = nullptr;
  if (module_) module_->Forget(g);
}

}  // namespace rv
