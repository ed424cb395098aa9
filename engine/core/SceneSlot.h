#pragma once
#include "engine/core/Engine.h"

namespace rv {

/// A class-wide pointer that belongs to the loaded scene of the current engine: set by the
/// object that implements T when it is created, gone when the scene unloads (or with the
/// engine). Neither the slot nor its readers own the object.
template <class T>
class SceneSlot {
 public:
  /// The registered object, or nullptr (no engine, none registered, or its scene went).
  static T* Get() {
    Engine* e = Engine::TryGet();
    return e ? e->SceneState<Held>().value : nullptr;
  }
  /// Registers `value` (not owned) for the current engine's loaded scene; nullptr clears it.
  static void Set(T* value) { Engine::Get().SceneState<Held>().value = value; }

 private:
  struct Held {
    T* value = nullptr;
  };
};

}  // namespace rv
