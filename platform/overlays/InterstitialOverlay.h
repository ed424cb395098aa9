#pragma once
#include <functional>

namespace rv {
class GameObject;
class Image;
class Text;
}  // namespace rv

namespace rv::platform {

struct HouseAd;

/// The desktop interstitial on screen: a full-screen panel over the game (it takes every
/// press) with a house ad, its countdown text and the close button "btn_ad_close", which
/// appears once a short countdown has run.
class InterstitialOverlay {
 public:
  /// Builds the overlay, hidden, under `canvasRoot` (its objects belong to the engine).
  /// `onClose` runs when the player presses the close button.
  InterstitialOverlay(GameObject* canvasRoot, std::function<void()> onClose);

  void Show(const HouseAd& ad, bool testAd);
  /// The countdown line: "Closes in N s" for N >= 0, a plain hint for N < 0 (no auto close).
  /// Writes the text only when N changes.
  void SetSecondsLeft(int seconds);
  /// Before the close button shows: "You can close the ad in N s" (N > 0) with the button
  /// hidden; N <= 0 shows the button and the hint to close the ad.
  void SetSecondsUntilClosable(int seconds);
  void Hide();
  bool shown() const;
  GameObject* object() const { return root_; }

 private:
  GameObject* root_;
  Image* card_;
  Image* accentBar_;
  Text* title_;
  Text* tagline_;
  Text* badge_;
  Text* countdown_;
  GameObject* close_;
  int secondsShown_ = -2;
};

}  // namespace rv::platform
