#include "scene/services/CrossPromoPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/overlays/VideoPlayer.h"
#include "scene/shell/UiKit.h"
#include "services/ZCrossPromo.h"

namespace rv::scene {
namespace {
using kit::At;
constexpr Vec2 kCardSize{580, 590};    // canvas units
constexpr Vec2 kVideoSize{540, 304};   // 16:9
using namespace kit::anchor;
}  // namespace

ZCrossPromo* BuildCrossPromoPanel(GameObject* canvas) {
  GameObject* holder = ui::CreateStretched(canvas, "CrossPromo")->gameObject();
  // Presses outside the button reach the play area behind.
  Image* card = ui::CreateImage(holder, At("CrossPromoGroup", {0.5f, 0.5f}, {0, 60}, kCardSize),
                                Color(0.05f, 0.07f, 0.12f, 0.94f),
                                Sprite::Rounded(Color::White(), 0.08f, static_cast<int>(kCardSize.x),
                                                static_cast<int>(kCardSize.y)));
  card->raycastTarget = false;
  GameObject* panel = card->gameObject();

  Image* screen = ui::CreateImage(panel, At("CrossPromoVideo", kTop, {0, -20}, kVideoSize), Color::Black());
  screen->raycastTarget = false;
  Text* ad = ui::CreateText(screen->gameObject(), At("AdMark", {1.f, 1.f}, {-8, -6}, {60, 30}), "AD", 22.f,
                            Color(1, 1, 1, 0.7f));
  ad->bold = true;

  Image* iconBack = ui::CreateImage(panel, At("CrossPromoIconBack", {0.f, 1.f}, {20, -340}, {110, 110}),
                                    Color(1, 1, 1, 0.12f), Sprite::Rounded(Color::White(), 0.25f, 110, 110));
  iconBack->raycastTarget = false;
  Image* icon = ui::CreateImage(iconBack->gameObject(), At("CrossPromoIcon", {0.5f, 0.5f}, {}, {92, 92}), Color::White());
  icon->raycastTarget = false;
  Text* title = kit::ShadowText(panel, At("CrossPromoTitle", {0.f, 1.f}, {150, -340}, {410, 50}), "", 40.f,
                                kit::color::kGold);
  title->alignment = TextAlign::Left;
  Text* description = ui::CreateText(panel, At("CrossPromoDescription", {0.f, 1.f}, {150, -395}, {410, 60}), "", 24.f);
  description->alignment = TextAlign::Left;

  auto* promo = holder->AddComponent<ZCrossPromo>();
  Button* button = kit::LabelButton(panel, At("btn_crosspromo", {0.5f, 0.f}, {0, 24}, {360, 90}), Color::White(),
                                    "PLAY FREE", 40.f, [promo] { promo->Button_CallBack(); });
  kit::LabelButton(panel, At("btn_crosspromo_close", {1.f, 1.f}, {-10, -10}, {64, 64}), kit::color::kNeutral, "X", 34.f,
                   [promo] { promo->ShowCrossPromo(false); });
  promo->objCrossPromoGroup = panel;
  promo->textTitle = title;
  promo->textDescription = description;
  promo->buttonUI = button->gameObject()->GetComponent<Image>();
  promo->gameIcon = icon;
  promo->rawImage = screen->gameObject();
  promo->videoPlayer = holder->AddComponent<platform::VideoPlayer>();
  promo->LoadCrossPromoData();
  panel->SetActive(false);
  return promo;
}

}  // namespace rv::scene
