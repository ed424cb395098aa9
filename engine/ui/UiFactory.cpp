/*
 * Builds interface elements in code: each function makes a game object, adds the components that
 * give it its role and fills in their fields. The element builders stack on one another:
 * CreateButton starts from CreateImage, which like CreateText starts from CreateRect, so a RectDef
 * is applied in one spot. The parent supplies the engine, so it must not be null.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace rv::ui {

Canvas* CreateCanvas(Engine& engine, std::string name, int sortOrder) {
  GameObject* g = engine.CreateObject(std::move(name));
  auto* c = g->AddComponent<Canvas>();
  c->SetSortOrder(sortOrder);
  return c;
}

EventSystem* CreateEventSystem(Engine& engine) {
  GameObject* g = engine.CreateObject("EventSystem");
  auto* es = g->AddComponent<EventSystem>();
  g->AddComponent<StandaloneInputModule>();
  return es;
}

// With anchor {0, 1} and position {20, -20} the new element's top-left corner lies 20 units right
// of and 20 below the parent's.
RectTransform* CreateRect(GameObject* parent, const RectDef& def) {
  GameObject* g = parent->engine().CreateObject(def.name, parent);
  auto* rt = g->AddComponent<RectTransform>();
  rt->Place(def.anchor, def.position, def.size);
  return rt;
}

RectTransform* CreateStretched(GameObject* parent, std::string name) {
  GameObject* g = parent->engine().CreateObject(std::move(name), parent);
  auto* rt = g->AddComponent<RectTransform>();
  rt->StretchToParent();
  return rt;
}

Image* CreateImage(GameObject* parent, const RectDef& def, Color color, std::optional<Sprite> sprite) {
  auto* img = CreateRect(parent, def)->gameObject()->AddComponent<Image>();
  img->color = color;
  img->sprite = sprite;
  return img;
}

Text* CreateText(GameObject* parent, const RectDef& def, std::string text, float fontSize, Color color) {
  auto* t = CreateRect(parent, def)->gameObject()->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

Button* CreateButton(GameObject* parent, const RectDef& def, Color color, std::optional<Sprite> sprite,
                     std::string label, float fontSize, Color labelColor) {
  Image* img = CreateImage(parent, def, color, sprite);
  GameObject* g = img->gameObject();
  auto* b = g->AddComponent<Button>();
  b->targetGraphic = img;
  // An empty label leaves the button without a child. Text's constructor clears raycastTarget, so
  // a label lets the pointer through to the image below it.
  if (!label.empty()) {
    auto* t = CreateStretched(g, "Text")->gameObject()->AddComponent<Text>();
    t->text = std::move(label);
    t->fontSize = fontSize;
    t->color = labelColor;
  }
  return b;
}

}  // namespace rv::ui
