#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace rv {
class Button;
class Canvas;
class Engine;
class EventSystem;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace rv

namespace rv::ui {

/// Where a new element goes: both anchors and the pivot at `anchor` ({0, 1} top-left,
/// {0.5, 0.5} centre), `position` from there (canvas units, y up), `size` in canvas units.
struct RectDef {
  std::string name;
  Vec2 anchor{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};
};

// Shorthands for building screens in code. Every object is owned by the engine; the returned
// component pointers live as long as their objects.

/// A top-level object with a Canvas (and its RectTransform).
Canvas* CreateCanvas(Engine& engine, std::string name, int sortOrder = 0);
/// A top-level object with an EventSystem and a StandaloneInputModule.
EventSystem* CreateEventSystem(Engine& engine);
/// An empty element.
RectTransform* CreateRect(GameObject* parent, const RectDef& def);
/// An empty element filling its parent.
RectTransform* CreateStretched(GameObject* parent, std::string name);
/// An element with an Image (a plain rectangle without a sprite).
Image* CreateImage(GameObject* parent, const RectDef& def, Color color,
                   std::optional<Sprite> sprite = std::nullopt);
/// An element with a Text.
Text* CreateText(GameObject* parent, const RectDef& def, std::string text, float fontSize,
                 Color color = Color::White());
/// An image with a Button and, when `label` is not empty, a child "Text" filling it.
Button* CreateButton(GameObject* parent, const RectDef& def, Color color,
                     std::optional<Sprite> sprite, std::string label = {}, float fontSize = 36.f,
                     Color labelColor = Color::White());

}  // namespace rv::ui
