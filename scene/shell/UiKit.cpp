#include "scene/shell/UiKit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace rv::scene::kit {

ui::RectDef At(std::string name, Vec2 anchor, Vec2 pos, Vec2 size) { return ui::RectDef{std::move(name), anchor, pos, size}; }

GameObject* Group(GameObject* parent, std::string name, bool active) {
  GameObject* g = ui::CreateStretched(parent, std::move(name))->gameObject();
  g->SetActive(active);
  return g;
}

Button* LabelButton(GameObject* parent, const ui::RectDef& def, Color color, const std::string& label, float fontSize,
                    std::function<void()> onClick) {
  Sprite face = Sprite::Rounded(Color::White(), 0.3f, static_cast<int>(def.size.x), static_cast<int>(def.size.y));
  Button* b = ui::CreateButton(parent, def, color, face, label, fontSize, color::kText);
  if (auto* t = b->gameObject()->FindChild("Text"))
    if (auto* text = t->GetComponent<Text>()) text->bold = true;
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

GameObject* ModalCard(GameObject* parent, std::string name, Vec2 cardSize, bool active) {
  Image* dim = ui::CreateImage(parent, At(name, {0.5f, 0.5f}, {}, {0, 0}), color::kDim);
  dim->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  Image* card = ui::CreateImage(dim->gameObject(), At(name + "Card", {0.5f, 0.5f}, {}, cardSize), color::kPanel,
                                Sprite::Rounded(Color::White(), 0.08f, static_cast<int>(cardSize.x),
                                                static_cast<int>(cardSize.y)));
  dim->gameObject()->SetActive(active);
  return card->gameObject();
}

Text* ShadowText(GameObject* parent, const ui::RectDef& def, std::string text, float fontSize, Color color, bool bold) {
  Text* t = ui::CreateText(parent, def, std::move(text), fontSize, color);
  t->bold = bold;
  auto* sh = t->gameObject()->AddComponent<Shadow>();
  sh->effectDistance = {3, -3};
  return t;
}

}  // namespace rv::scene::kit
