/*
 * Builds the cross-promotion card in the strip of the play hint and wires it to ZCrossPromo. The
 * holder carries that component and the video player, while the card beneath it is what gets shown
 * and hidden. The component is created before the two buttons, since their callbacks capture it,
 * and its fields are filled before LoadCrossPromoData is called.
 */
#include "scene/services/CrossPromoPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/overlays/VideoPlayer.h"
#include "scene/shell/HudLayout.h"
#include "scene/shell/UiKit.h"
#include "services/ZCrossPromo.h"

namespace rv::scene {
namespace {
using kit::At;
// A card as wide as the screen allows and as high as the hint strip, so that it never
// reaches the play: the preview at the left, the game's icon, name and line beside it,
// its button and the close button at the right. Canvas units.
constexpr Vec2 kCardSize{700, 144};
constexpr float kPad = 9.f;
constexpr Vec2 kVideoSize{224, 126};   // 16:9
// Where the texts and the icon start: 9 + 224 + 12 = 245 units from the card's left edge.
constexpr float kTextLeft = kPad + kVideoSize.x + 12.f;
// Stops the build if the card outgrows the strip between the HUD and the hint's bottom line.
static_assert(kCardSize.y <= hud::kHintBottom - hud::kHudBottom);
// An exact fit at present: 126 + 2 * 9 = 144, so a taller preview or a wider padding needs a
// taller card.
static_assert(kVideoSize.y + 2 * kPad <= kCardSize.y);
using namespace kit::anchor;
}  // namespace

ZCrossPromo* BuildCrossPromoPanel(GameObject* canvas) {
  GameObject* holder = ui::CreateStretched(canvas, "CrossPromo")->gameObject();
  // Presses outside the button reach the play area behind.
  Image* card = ui::CreateImage(holder, At("CrossPromoGroup", kCentre, {0, hud::kHintCentreY}, kCardSize),
                                Color(0.05f, 0.07f, 0.12f, 0.94f),
                                Sprite::Rounded(Color::White(), 0.18f, static_cast<int>(kCardSize.x),
                                                static_cast<int>(kCardSize.y)));
  card->raycastTarget = false;
  GameObject* panel = card->gameObject();

  Image* screen = ui::CreateImage(panel, At("CrossPromoVideo", kLeft, {kPad, 0}, kVideoSize), Color::Black());
  screen->raycastTarget = false;
  Text* ad = ui::CreateText(screen->gameObject(), At("AdMark", {1.f, 1.f}, {-6, -4}, {48, 24}), "AD", 18.f,
                            Color(1, 1, 1, 0.7f));
  ad->bold = true;

  Image* iconBack = ui::CreateImage(panel, At("CrossPromoIconBack", kTopLeft, {kTextLeft, -10}, {56, 56}),
                                    Color(1, 1, 1, 0.12f), Sprite::Rounded(Color::White(), 0.25f, 56, 56));
  iconBack->raycastTarget = false;
  Image* icon = ui::CreateImage(iconBack->gameObject(), At("CrossPromoIcon", kCentre, {}, {48, 48}), Color::White());
  icon->raycastTarget = false;
  // The 66 clears the 56 wide icon plate and a gap of 10. The title then runs from 311 to 631,
  // just short of the close button, which begins at 639.
  Text* title = kit::ShadowText(panel, At("CrossPromoTitle", kTopLeft, {kTextLeft + 66, -12}, {320, 50}), "", 30.f,
                                kit::color::kGold);
  title->alignment = TextAlign::Left;
  Text* description =
      ui::CreateText(panel, At("CrossPromoDescription", kTopLeft, {kTextLeft, -72}, {262, 62}), "", 20.f);
  description->alignment = TextAlign::Left;

  auto* promo = holder->AddComponent<ZCrossPromo>();
  Button* button = kit::LabelButton(panel, At("btn_crosspromo", {1.f, 0.f}, {-kPad - 4, kPad + 4}, {172, 64}),
                                    Color::White(), "PLAY FREE", 24.f, [promo] { promo->Button_CallBack(); });
  kit::LabelButton(panel, At("btn_crosspromo_close", {1.f, 1.f}, {-kPad, -kPad}, {52, 52}), kit::color::kNeutral, "X",
                   28.f, [promo] { promo->ShowCrossPromo(false); });
  promo->objCrossPromoGroup = panel;
  promo->textTitle = title;
  promo->textDescription = description;
  promo->buttonUI = button->gameObject()->GetComponent<Image>();
  promo->gameIcon = icon;
  promo->rawImage = screen->gameObject();
  // Placed on the holder, so hiding the card does not deactivate the player.
  promo->videoPlayer = holder->AddComponent<platform::VideoPlayer>();
  promo->LoadCrossPromoData();
  // Only the card is hidden; the holder stays active, and with it ZCrossPromo.
  panel->SetActive(false);
  return promo;
}

}  // namespace rv::scene
