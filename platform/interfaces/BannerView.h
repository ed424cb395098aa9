#pragma once
#include <functional>
#include <string>

#include "platform/interfaces/AdRequest.h"

namespace rv::platform {

/// A banner view of the advertising SDK, made by AdsSdk::CreateBanner and owned by the
/// caller. The banner appears once an ad has loaded into it and stays until the view is
/// destroyed; a load that fails shows nothing. Must not outlive the SDK that made it.
class BannerView {
 public:
  virtual ~BannerView() = default;

  /// Starts loading an ad into the view (the SDK loads in the background).
  virtual void LoadAd(const AdRequest& request) = 0;
  /// An ad has loaded and is on screen.
  virtual bool IsLoaded() const = 0;
  /// Takes the banner off the screen for good; the view does nothing afterwards.
  /// Destroying the object does the same.
  virtual void Destroy() = 0;

  /// Notifications, on the main thread from a later frame; never after Destroy.
  std::function<void()> onAdLoaded;
  std::function<void(const std::string& error)> onAdFailedToLoad;
};

}  // namespace rv::platform
