#pragma once
#include <optional>
#include <string_view>

#include "engine/render/DrawContext.h"

namespace rv {
class Engine;
class GameObject;
}  // namespace rv

namespace rv::ui {

/// Where a press must land to reach `g`: its screen rect (pixels, y down), cut to the
/// screen and to the scroll views' viewports above it. nullopt unless `g` has a
/// RectTransform, is active in the hierarchy under enabled canvases, no CanvasGroup above it
/// lets the pointer through, it or an active child has an enabled raycast-target graphic,
/// and some of it is visible. Runs the layouts first. The centre of the result is what a
/// scripted tap presses; whatever is drawn topmost there gets the press, as with a mouse.
std::optional<Rect> ScreenRectOf(const GameObject& g);

/// ScreenRectOf of the first object named `name` (creation order) that has one.
std::optional<Rect> ScreenRectOfNamed(Engine& engine, std::string_view name);

}  // namespace rv::ui
