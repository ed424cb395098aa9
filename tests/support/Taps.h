#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenRectOf.h"

namespace rv::testing {

/// Presses the pointer on the middle of the first element named `name` and releases it there
/// the next frame (two frames of 1/60 s); false, and no frame, when no such element is on screen.
inline bool TapNamed(Engine& engine, const std::string& name) {
  const auto r = ui::ScreenRectOfNamed(engine, name);
  if (!r) return false;
  engine.input().Queue({InputEvent::Type::PointerDown, r->Center()});
  engine.Frame(1.f / 60);
  engine.input().Queue({InputEvent::Type::PointerUp, r->Center()});
  engine.Frame(1.f / 60);
  return true;
}

}  // namespace rv::testing
