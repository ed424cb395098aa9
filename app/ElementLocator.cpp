/*
 * Finds where a named interface element is on screen, for scripted input.
 */
#include "app/ElementLocator.h"

#include "engine/core/Engine.h"
#include "engine/ui/ScreenRectOf.h"

namespace rv::app {
std::optional<Rect> LocateElement(Engine& engine, const std::string& name) {
  return ui::ScreenRectOfNamed(engine, name);
}
}  // namespace rv::app
