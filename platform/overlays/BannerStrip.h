#pragma once
#include <functional>

#include "platform/interfaces/AdRequest.h"

namespace rv {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace rv

namespace rv::platform {

struct HouseAd;

/// The desktop banner on screen: a strip at the top or bottom edge showing a house ad.
/// It blocks the pointer over its own rect, as a real banner does; a click is reported.
class BannerStrip {
 public:
  /// Canvas units per density-independent pixel of an AdSize.
  static constexpr float kCanvasUnitsPerDp = 2.f;

  /// Builds the strip, hidden, under `canvasRoot` (its objects belong to the engine).
  /// `onClick` runs when the player clicks the banner.
  BannerStrip(GameObject* canvasRoot, std::function<void()> onClick);

  void Show(const HouseAd& ad, AdSize size, AdPosition position, bool testAd);
  void Hide();
  bool shown() const;
  GameObject* object() const { return root_; }

 private:
  GameObject* root_;
  Image* image_;
  RectTransform* rect_;
  Text* title_;
  Text* tagline_;
  Text* badge_;
};

}  // namespace rv::platform
