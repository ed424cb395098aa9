/*
 * Shows a made-up video for a house ad, with no clock of its own: the caller passes the elapsed
 * time to SetProgress, which derives the bar, the ball's place and the countdown from it. Show
 * must come first, since it sets the colours and title and resets the countdown. Neither the end
 * of the time nor a press on skip hides the panel here; the owner calls Hide.
 */
#include "platform/overlays/VideoAdOverlay.h"

#include <algorithm>
#include <cmath>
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
namespace {
constexpr Vec2 kScreenSize{640, 360};  // canvas units: the video's 16:9 picture
constexpr float kBallSize = 64;        // canvas units
constexpr float kBounceSeconds = 0.9f; // one hop of the ball across the picture
}  // namespace

VideoAdOverlay::VideoAdOverlay(GameObject* canvasRoot, std::function<void()> onSkip) {
  Image* shade = ui::CreateImage(canvasRoot, {"VideoAd", {0.5f, 0.5f}, {0, 0}, {0, 0}}, Color::Black());
  root_ = shade->gameObject();
  root_->GetComponent<RectTransform>()->StretchToParent();

  screen_ = ui::CreateImage(root_, {"VideoPicture", {0.5f, 0.5f}, {0, 80}, kScreenSize}, Color::Black());
  // A child of the picture, anchored at its lower left corner, so SetProgress can give positions
  // in the picture's own units.
  ball_ = ui::CreateImage(screen_->gameObject(), {"VideoBall", {0.f, 0.f}, {0, 0}, {kBallSize, kBallSize}},
                          Color::White());
  // Only the panel takes presses; the picture is decoration.
  screen_->raycastTarget = false;
  ball_->raycastTarget = false;
  title_ = ui::CreateText(root_, {"VideoTitle", {0.5f, 0.5f}, {0, 330}, {640, 80}}, "", 56.f);
  title_->bold = true;
  progress_ = ui::CreateImage(root_, {"VideoProgress", {0.5f, 0.5f}, {0, -130}, {kScreenSize.x, 12}},
                              Color::Hex(0xFDE047));
  progress_->type = ImageType::Filled;
  progress_->raycastTarget = false;
  countdown_ = ui::CreateText(root_, {"VideoCountdown", {0.5f, 0.5f}, {0, -200}, {640, 48}}, "", 32.f,
                              Color(0.85f, 0.85f, 0.9f, 1.f));
  Button* skip = ui::CreateButton(root_, {"btn_video_skip", {1.f, 0.f}, {-24, 40}, {200, 80}},
                                  Color(0.2f, 0.2f, 0.24f, 1.f), std::nullopt, "SKIP", 36.f);
  skip->onClick.AddListener(std::move(onSkip));
  BackTarget::OnPanel(root_, skip);
  root_->SetActive(false);
}

void VideoAdOverlay::Show(const HouseAd& ad) {
  screen_->color = ad.background;
  ball_->color = ad.accent;
  title_->text = ad.title;
  title_->color = ad.accent;
  // The seconds left are never negative, so -1 matches no real value and forces the countdown to
  // be rewritten for the new ad.
  secondsShown_ = -1;
  root_->SetActive(true);
  SetProgress(0, 1);
}

void VideoAdOverlay::SetProgress(double elapsed, double length) {
  // A zero or negative length counts as finished, which fills the bar and avoids the division.
  const float t = length > 0 ? math::Clamp01(static_cast<float>(elapsed / length)) : 1.f;
  progress_->fillAmount = t;
  // The picture: a ball hopping across and back, so a screenshot shows the video running.
  const float phase = std::fmod(static_cast<float>(elapsed), 2 * kBounceSeconds) / kBounceSeconds;
  const float across = phase <= 1 ? phase : 2 - phase;
  const float hop = std::sin(std::fmod(static_cast<float>(elapsed), kBounceSeconds) / kBounceSeconds * kPi);
  ball_->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition(
      {across * (kScreenSize.x - kBallSize), 20 + hop * (kScreenSize.y - kBallSize - 40)});
  // Rounding up keeps a started second on display: 4.2 s left reads 5, and 0 appears only when the
  // time is used up.
  const int left = static_cast<int>(std::ceil(std::max(0.0, length - elapsed)));
  if (left == secondsShown_) return;
  secondsShown_ = left;
  countdown_->text = "Reward in " + std::to_string(left) + " s";
}

void VideoAdOverlay::Hide() { root_->SetActive(false); }

bool VideoAdOverlay::shown() const { return root_->activeSelf(); }

}  // namespace rv::platform
