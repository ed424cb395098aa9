#pragma once
#include <optional>
#include <string>

#include "engine/render/DrawContext.h"

namespace rv {
class Engine;
}

namespace rv::app {
/// The screen rect of the visible interface element named `name`, or nothing.
std::optional<Rect> LocateElement(Engine& engine, const std::string& name);
}  // namespace rv::app
