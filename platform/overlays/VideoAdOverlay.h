#pragma once
#include <functional>

namespace rv {
class GameObject;
class Image;
class Text;
}  // namespace rv

namespace rv::platform {

struct HouseAd;

/// The desktop video ad on screen: a full-screen panel over the game (it takes every press)
/// with the "video" (a short generated animation of the house ad), a progress bar, the
/// remaining seconds and the skip button "btn_video_skip".
class VideoAdOverlay {
 public:
  /// Builds the overlay, hidden, under `canvasRoot` (its objects belong to the engine).
  /// `onSkip` runs when the player presses the skip button.
  VideoAdOverlay(GameObject* canvasRoot, std::function<void()> onSkip);

  void Show(const HouseAd& ad);
  /// Advances the picture to `elapsed` of `length` seconds. Texts change only when the
  /// whole seconds left change.
  void SetProgress(double elapsed, double length);
  void Hide();
  bool shown() const;
  GameObject* object() const { return root_; }

 private:
  GameObject* root_;
  Image* screen_;
  Image* ball_;
  Image* progress_;
  Text* title_;
  Text* countdown_;
  int secondsShown_ = -1;
};

}  // namespace rv::platform
