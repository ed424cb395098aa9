#pragma once
#include <memory>
#include <string_view>

#include "platform/interfaces/AdRequest.h"
#include "platform/interfaces/BannerView.h"
#include "platform/interfaces/InterstitialAd.h"

namespace rv::platform {

/// The advertising SDK: banner views and interstitial ads for ad units. Main thread only.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  /// A banner view for `adUnitId` of `size`, anchored at `position`; shows nothing until an
  /// ad is loaded into it. Owned by the caller.
  virtual std::unique_ptr<BannerView> CreateBanner(std::string_view adUnitId, AdSize size,
                                                   AdPosition position) = 0;
  /// A fresh interstitial for `adUnitId`, not loaded. Owned by the caller.
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view adUnitId) = 0;

  /// The SDK the game uses (the desktop one unless a test installs another). Not owned by
  /// the caller.
  static AdsSdk& Get();
  /// Installs `sdk` (not owned) as the SDK; nullptr restores the desktop one.
  static void Install(AdsSdk* sdk);
};

}  // namespace rv::platform
