#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace rv {
class Engine;
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace rv

// Small helpers the look builders share.
namespace rv::looks {

/// A new object at local position `pos` under `parent` (nullptr: top level).
GameObject* Node(Engine& engine, std::string name, GameObject* parent, Vec3 pos);
/// A new object carrying a sprite of `size` scene units.
SpriteRenderer* SpriteNode(Engine& engine, std::string name, GameObject* parent, Vec3 pos,
                           const Sprite& sprite, Vec2 size, int order, Color tint = Color::White());
/// A new object carrying a text label.
TextLabel* TextNode(Engine& engine, std::string name, GameObject* parent, Vec3 pos, std::string text,
                    float size, Color color, int order, bool bold = true);

/// Colour helpers: `k` > 1 brightens, < 1 darkens (alpha kept).
Color Shade(Color c, float k);
Color Mix(Color a, Color b, float t);

/// A sprite with its design resolution set to `w` × `h` (outline pixels are measured there).
Sprite Sized(Sprite s, int w, int h);

}  // namespace rv::looks
