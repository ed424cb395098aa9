/*
 * Shared helpers that create positioned objects and adjust colours and sprites. SpriteNode and
 * TextNode both go through Node, then attach one component and return it, so callers reach the
 * object through the component.
 */
#include "scene/looks/LookBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace rv::looks {

GameObject* Node(Engine& engine, std::string name, GameObject* parent, Vec3 pos) {
  GameObject* g = engine.CreateObject(std::move(name), parent);
  g->transform().SetLocalPosition(pos);
  return g;
}

SpriteRenderer* SpriteNode(Engine& engine, std::string name, GameObject* parent, Vec3 pos,
                           const Sprite& sprite, Vec2 size, int order, Color tint) {
  GameObject* g = Node(engine, std::move(name), parent, pos);
  return g->AddComponent<SpriteRenderer>(sprite, size, order, tint);
}

TextLabel* TextNode(Engine& engine, std::string name, GameObject* parent, Vec3 pos, std::string text,
                    float size, Color color, int order, bool bold) {
  GameObject* g = Node(engine, std::move(name), parent, pos);
  TextLabel* t = g->AddComponent<TextLabel>(std::move(text), size, color, order);
  t->bold = bold;
  return t;
}

// Channels are clamped one by one, so strong brightening can shift the hue: 0.9 times 1.3 stops at
// 1 while 0.5 rises to 0.65.
Color Shade(Color c, float k) {
  return {math::Clamp01(c.r * k), math::Clamp01(c.g * k), math::Clamp01(c.b * k), c.a};
}

Color Mix(Color a, Color b, float t) { return math::Lerp(a, b, t); }

// Works on a copy, so the caller's sprite keeps its own resolution.
Sprite Sized(Sprite s, int w, int h) {
  s.texWidth = w;
  s.texHeight = h;
  return s;
}

}  // namespace rv::looks
