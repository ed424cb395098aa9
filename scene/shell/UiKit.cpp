/*
 * Turns plain elements from the ui factory into the shell's styled buttons, panels and texts by
 * adding components to them. The button builders stack: PanelButton calls ScreenButton, which
 * calls LabelButton, so a change to the face, shadow or press effect in LabelButton reaches all
 * three. No state is kept here between calls.
 */
#include "scene/shell/UiKit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "foundation/ZButton.h"
#include "ui/ButtonInteractionObj.h"
#include "ui/ButtonWithShadow.h"

namespace rv::scene::kit {

ui::RectDef At(std::string name, Vec2 anchor, Vec2 pos, Vec2 size) { return ui::RectDef{std::move(name), anchor, pos, size}; }

GameObject* Group(GameObject* parent, std::string name, bool active) {
  GameObject* g = ui::CreateStretched(parent, std::move(name))->gameObject();
  g->SetActive(active);
  return g;
}

Button* LabelButton(GameObject* parent, const ui::RectDef& def, Color color, const std::string& label, float fontSize,
                    std::function<void()> onClick) {
  const int w = static_cast<int>(def.size.x), h = static_cast<int>(def.size.y);
  Sprite face = Sprite::Rounded(Color::White(), 0.3f, w, h);
  Button* b = ui::CreateButton(parent, def, color, face, label, fontSize, color::kText);
  GameObject* g = b->gameObject();
  Image* image = g->GetComponent<Image>();
  // The pressed look: the face swaps to its darker sprite and the label sinks with it; while
  // the finger holds it the drop shadow goes and the face is drawn pressed.
  b->transition = Transition::SpriteSwap;
  // The normal, pressed and disabled faces share one size and corner value, so the button's
  // outline stays put when the sprite swaps. The size is cut to whole numbers: a width of 96.5
  // gives a 96 wide sprite.
  b->spriteState.pressedSprite = Sprite::Rounded(Color(0.78f, 0.78f, 0.78f), 0.3f, w, h);
  b->spriteState.disabledSprite = Sprite::Rounded(Color(0.5f, 0.5f, 0.5f, 0.55f), 0.3f, w, h);
  auto* shadow = g->AddComponent<Shadow>();
  shadow->effectColor = Color(0.f, 0.f, 0.f, 0.4f);
  shadow->effectDistance = {0, -5};
  g->AddComponent<ButtonWithShadow>();
  // Only a button with a child named Text gets the sinking label; without one, the sprite swap and
  // the shadow remain.
  if (GameObject* t = g->FindChild("Text")) {
    if (auto* text = t->GetComponent<Text>()) text->bold = true;
    auto* sink = g->AddComponent<ButtonInteractionObj>();
    sink->m_ButtonComponent = b;
    sink->m_ButtonImg = image;
    sink->m_ParentObjRect = t->GetComponent<RectTransform>();
  }
  // Calling an empty std::function throws, so an empty one is not added as a listener. This lets
  // PanelButton pass {}.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

Button* ScreenButton(GameObject* parent, const ui::RectDef& def, Color color, const std::string& label, float fontSize,
                     std::function<void()> onClick) {
  Button* b = LabelButton(parent, def, color, label, fontSize, std::move(onClick));
  b->gameObject()->AddComponent<ZButton>();
  return b;
}

PanelScene* PanelScreen(Engine& engine, const std::string& name, int order) {
  GameObject* root = ui::CreateCanvas(engine, name, order)->gameObject();
  auto* screen = root->AddComponent<PanelScene>();
  root->SetActive(false);
  return screen;
}

Button* PanelButton(PanelScene* screen, GameObject* parent, const ui::RectDef& def, Color color,
                    const std::string& label, float fontSize, std::function<void()> action) {
  // The action is stored under the button's own name and the button gets no listener for it, so a
  // click runs it through the screen's route alone. Route and button must keep the same name.
  screen->Route(def.name, std::move(action));
  return ScreenButton(parent, def, color, label, fontSize, {});
}

GameObject* ModalCard(GameObject* parent, const std::string& name, Vec2 cardSize, bool active) {
  Image* dim = ui::CreateImage(parent, At(name, {0.5f, 0.5f}, {}, {0, 0}), color::kDim);
  dim->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  Image* card = ui::CreateImage(dim->gameObject(), At(name + "Card", {0.5f, 0.5f}, {}, cardSize), color::kPanel,
                                Sprite::Rounded(Color::White(), 0.08f, static_cast<int>(cardSize.x),
                                                static_cast<int>(cardSize.y)));
  // The flag goes on the dim layer, not the card. To open or close the modal, switch the returned
  // card's parent; switching the card alone would leave the dimming on screen.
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
