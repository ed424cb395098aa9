/*
 * Builds a full-screen ad panel once and refills it for each ad. Show sets the ad's texts and
 * colours and activates the root, but leaves the countdown line and the close button alone; these
 * follow from SetSecondsUntilClosable and SetSecondsLeft, which the owner calls as time passes.
 * Closing is only reported through onClose: the overlay stays up until Hide is called.
 */
#include "platform/overlays/InterstitialOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/overlays/HouseAd.h"

namespace rv::platform {

InterstitialOverlay::InterstitialOverlay(GameObject* canvasRoot, std::function<void()> onClose) {
  // The panel is a raycast target over the whole screen: the game sees no press while shown.
  Image* shade = ui::CreateImage(canvasRoot, {"AdInterstitial", {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                 Color(0.04f, 0.04f, 0.07f, 0.96f));
  root_ = shade->gameObject();
  root_->GetComponent<RectTransform>()->StretchToParent();

  card_ = ui::CreateImage(root_, {"AdCard", {0.5f, 0.5f}, {0, 20}, {600, 860}}, Color::Black());
  card_->raycastTarget = false;  // the panel under it takes the presses
  GameObject* card = card_->gameObject();
  accentBar_ = ui::CreateImage(card, {"AdAccent", {0.5f, 0.5f}, {0, 40}, {420, 16}}, Color::White());
  accentBar_->raycastTarget = false;
  title_ = ui::CreateText(card, {"AdTitle", {0.5f, 0.5f}, {0, 150}, {560, 90}}, "", 64.f);
  title_->bold = true;
  tagline_ = ui::CreateText(card, {"AdTagline", {0.5f, 0.5f}, {0, -60}, {560, 60}}, "", 34.f);
  // The badge, the countdown and the close button hang on the root and not on the card, so they
  // are placed relative to the whole screen.
  badge_ = ui::CreateText(root_, {"AdBadge", {0.f, 1.f}, {24, -24}, {200, 40}}, "", 28.f,
                          Color::Hex(0xFDE047));
  badge_->alignment = TextAlign::Left;
  countdown_ = ui::CreateText(root_, {"AdCountdown", {0.5f, 0.f}, {0, 60}, {640, 48}}, "", 30.f,
                              Color(0.85f, 0.85f, 0.9f, 1.f));
  Button* close = ui::CreateButton(root_, {"btn_ad_close", {1.f, 1.f}, {-20, -20}, {96, 96}},
                                   Color(0.15f, 0.15f, 0.18f, 1.f), std::nullopt, "X", 48.f);
  close->onClick.AddListener(std::move(onClose));
  close_ = close->gameObject();
  BackTarget::OnPanel(root_, close);  // not while the close button counts down
  root_->SetActive(false);
}

void InterstitialOverlay::Show(const HouseAd& ad, bool testAd) {
  card_->color = ad.background;
  accentBar_->color = ad.accent;
  title_->text = ad.title;
  title_->color = ad.accent;
  tagline_->text = ad.tagline;
  badge_->text = testAd ? "Test Ad" : "Ad";
  // A value SetSecondsLeft can never store, since it turns every negative number into -1; the
  // first call after Show therefore always writes the text.
  secondsShown_ = -2;
  root_->SetActive(true);
}

void InterstitialOverlay::SetSecondsLeft(int seconds) {
  // All negative values mean the same hint, so they share one value and a change from -1 to -5
  // rewrites nothing.
  if (seconds < 0) seconds = -1;
  if (seconds == secondsShown_) return;
  secondsShown_ = seconds;
  countdown_->text =
      seconds < 0 ? std::string("Close the ad to go back to the game")
                  : "Closes in " + std::to_string(seconds) + " s";
}

void InterstitialOverlay::SetSecondsUntilClosable(int seconds) {
  const bool closable = seconds <= 0;
  // Touches the button only when its state changes, so this can be called repeatedly with the same
  // number.
  if (close_->activeSelf() != closable) close_->SetActive(closable);
  // With 3 the button is hidden, 3 is recorded, and the line below replaces the "Closes in"
  // wording with "You can close the ad in 3 s". With 0 the button appears and -1 selects the hint
  // to close the ad.
  SetSecondsLeft(closable ? -1 : seconds);
  if (!closable) countdown_->text = "You can close the ad in " + std::to_string(seconds) + " s";
}

// Only the root is switched off; texts, colours and the close button's own state remain as they
// were.
void InterstitialOverlay::Hide() { root_->SetActive(false); }

bool InterstitialOverlay::shown() const { return root_->activeSelf(); }

}  // namespace rv::platform
