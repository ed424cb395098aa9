/*
 * Builds one button with three texts under it and reuses them for each ad. The constructor creates
 * everything hidden and keeps pointers to the parts; Show then refills them, moves the strip to
 * its edge and activates the root. Visibility is held only in the root's active flag, which Hide
 * clears and shown() reads.
 */
#include "platform/overlays/BannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/overlays/HouseAd.h"

namespace rv::platform {

BannerStrip::BannerStrip(GameObject* canvasRoot, std::function<void()> onClick) {
  Button* button = ui::CreateButton(canvasRoot, {"AdBanner", {0.5f, 0.f}, {0, 0}, {640, 100}},
                                    Color::Black(), std::nullopt);
  button->onClick.AddListener(std::move(onClick));
  // The button's object is the root of the strip: its own Image is the background that Show
  // recolours, and its RectTransform is what Show moves.
  root_ = button->gameObject();
  image_ = root_->GetComponent<Image>();
  rect_ = root_->GetComponent<RectTransform>();
  title_ = ui::CreateText(root_, {"AdBannerTitle", {0.5f, 0.5f}, {0, 16}, {600, 44}}, "", 34.f);
  title_->bold = true;
  tagline_ = ui::CreateText(root_, {"AdBannerTagline", {0.5f, 0.5f}, {0, -24}, {600, 30}}, "", 22.f);
  badge_ = ui::CreateText(root_, {"AdBannerBadge", {0.f, 1.f}, {8, -4}, {110, 22}}, "", 18.f,
                          Color::Hex(0xFDE047));
  badge_->alignment = TextAlign::Left;
  root_->SetActive(false);
}

void BannerStrip::Show(const HouseAd& ad, AdSize size, AdPosition position, bool testAd) {
  // An ad of 320 x 50 becomes 640 x 100 canvas units.
  const Vec2 extent{size.width * kCanvasUnitsPerDp, size.height * kCanvasUnitsPerDp};
  const Vec2 anchor = position == AdPosition::Top ? Vec2{0.5f, 1.f} : Vec2{0.5f, 0.f};
  rect_->Place(anchor, {0, 0}, extent);
  image_->color = ad.background;
  title_->text = ad.title;
  title_->color = ad.accent;
  tagline_->text = ad.tagline;
  badge_->text = testAd ? "Test Ad" : "Ad";
  root_->SetActive(true);
}

void BannerStrip::Hide() { root_->SetActive(false); }

bool BannerStrip::shown() const { return root_->activeSelf(); }

}  // namespace rv::platform
