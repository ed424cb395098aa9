#pragma once
#include <functional>
#include <string>

#include "platform/interfaces/AdRequest.h"

namespace rv::platform {

/// One full-screen interstitial of the advertising SDK, made by AdsSdk::CreateInterstitial
/// and owned by the caller. An ad is loaded once and shown once: after Show it is no longer
/// loaded. A shown ad stays on screen until the player closes it, even when this object is
/// destroyed meanwhile. Must not outlive the SDK that made it.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  /// Starts loading (in the background). Ignored while a load runs or once shown.
  virtual void LoadAd(const AdRequest& request) = 0;
  /// Loaded and not shown yet.
  virtual bool IsLoaded() const = 0;
  /// Shows a loaded ad over the game; nothing otherwise.
  virtual void Show() = 0;
  /// Drops the ad; an ad on screen stays until closed, without notifications.
  virtual void Destroy() = 0;

  /// Notifications, on the main thread from a later frame; never after Destroy.
  std::function<void()> onAdLoaded;
  std::function<void(const std::string& error)> onAdFailedToLoad;
  std::function<void()> onAdOpened;
  std::function<void()> onAdClosed;
};

}  // namespace rv::platform
