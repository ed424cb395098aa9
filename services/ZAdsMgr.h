#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZSingleton.h"
#include "platform/interfaces/BannerView.h"
#include "platform/interfaces/InterstitialAd.h"

enum class BANNER_TYPE : int32_t { TOP_BANNER = 0, BOTTOM_BANNER = 1 };

/// The game's one entry point to the advertising SDK: the bottom banner and the
/// interstitials shown between runs. It holds at most one interstitial, requested ahead and
/// replaced by a fresh request as soon as it has been shown. When to show one is the
/// callers' decision; this manager only tells whether one is loaded and shows it.
/// Availability is polled from the SDK; its load and close notifications are not used.
class ZAdsMgr : public ZSingleton<ZAdsMgr> {
 public:
  /// The video-ads placement of the rewarded videos (served by the video-ads service).
  static constexpr const char* kRewardedVideoPlacement = "rewardedVideo";

  /// Devices that receive test ads for interstitial requests (a setting): two device
  /// identifiers and the SDK's emulator marker.
  std::vector<std::string> m_listTestDevices = {
      "5E2C8B6F0D9A4E71B3C6F8A2D4E6F801",
      "9A3F5C7E1B2D4F6A8C0E2B4D6F8A0C2E4B6D8F0A",
      rv::platform::AdRequest::kTestDeviceEmulator,
  };

  /// The SDK's banner view (owned), or none before the first ShowBanner.
  std::unique_ptr<rv::platform::BannerView> bannerView;
  /// The current interstitial (owned), or none before the first request.
  std::unique_ptr<rv::platform::InterstitialAd> interstitial;
  /// True from a request until that interstitial has been shown; no new request meanwhile.
  bool isInterstitialRequest = false;
  /// True until a cross-promotion interstitial has been shown once.
  bool m_isCrossPromotionAvailable = true;

  void Start() override;

  /// A standard banner for BANNER_URL_ANDROID at the bottom of the screen, loaded with a
  /// plain request; replaces the banner shown before. `type` is not used: the banner is
  /// always at the bottom.
  void ShowBanner(BANNER_TYPE type);
  /// Destroys the banner view.
  void HideBannerAd();
  /// Requests a fresh interstitial for INTERSTITIAL_URL_ANDROID unless one is outstanding.
  void RequestInterstitial();
  /// Whether the current interstitial has loaded (logs when not).
  bool IsInterstitialAvailable();
  /// Shows a loaded interstitial and requests the next one at once; nothing otherwise.
  void ShowInsterstitial();
  /// Whether the one cross-promotion interstitial of the run may be shown now.
  bool IsCrossPromotionAvailable();
  /// Shows the loaded interstitial as the run's one cross-promotion; no new request.
  void ShowCrossPromotion();

  // Rewarded videos come from the video-ads service; these offer nothing.
  void ShowVideoAd() {}
  void ShowRewardedVideoAds() {}
  void RequestRewardedVideoAd() {}
  bool HasRewardedVideoAd() const { return false; }

  /// The class-wide completed-rewarded-video event: handlers registered here are kept until
  /// removed with the returned id. Nothing in the game raises it.
  static int32_t AddDidCompleteRewardedVideo(std::function<void()> handler);
  static void RemoveDidCompleteRewardedVideo(int32_t id);
  static size_t didCompleteRewardedVideoCount();

 private:
  bool InterstitialLoaded() const;
};
