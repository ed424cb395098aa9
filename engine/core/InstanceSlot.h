#pragma once
#include "engine/core/Engine.h"

namespace rv {

/// The class-wide `instance` of a component placed once in a scene: it reads and writes like
/// a plain pointer (`X::instance = this`, `if (X* x = X::instance)`, `X::instance->...`), but
/// the pointer belongs to the running engine's run, so two engines in one process (a tool's
/// lab inside a test) each keep their own and neither clears the other's. Without an engine
/// it reads nullptr and ignores writes. The component clears it when it goes; nobody owns it.
template <class T>
class InstanceSlot {
 public:
  constexpr InstanceSlot() = default;
  InstanceSlot(const InstanceSlot&) = delete;
  InstanceSlot& operator=(const InstanceSlot&) = delete;

  T* get() const {
    Engine* e = Engine::TryGet();
    return e ? e->RunState<Held>().value : nullptr;
  }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  InstanceSlot& operator=(T* value) {
    if (Engine* e = Engine::TryGet()) e->RunState<Held>().value = value;
    return *this;
  }

 private:
  struct Held {
    T* value = nullptr;
  };
};

}  // namespace rv
