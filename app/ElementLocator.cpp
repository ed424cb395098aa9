#include "app/ElementLocator.h"

#include "engine/core/Engine.h"

namespace rv::app {
std::optional<Rect> LocateElement(Engine& engine, const std::string& name) {
  GameObject* g = engine.Find(name);
  (void)g;
  return std::nullopt;  // replaced by the interface layer's lookup
}
}  // namespace rv::app
