#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/interfaces/VideoAdsService.h"
#include "platform/overlays/OverlayHost.h"
#include "platform/overlays/VideoAdOverlay.h"

namespace rv::platform {

/// The video-ads service of the desktop build. Every placement is ready a set delay of real
/// time after the run starts and again that long after each video it showed; a placement
/// set to "no fill" never is, nor is any while the run is forced offline. A shown video is a full-screen overlay with a countdown that
/// takes every press: it finishes when the countdown runs out and is skipped with its skip
/// button. Results reach the caller from the update phase of a later frame. Times are
/// unscaled engine time. Every call and outcome is written to the record of outside calls
/// ("video.*"). Main thread only.
class DesktopVideoAds final : public VideoAdsService {
 public:
  static constexpr double kDefaultReadySeconds = 2.0;  ///< real seconds
  static constexpr double kDefaultVideoSeconds = 5.0;  ///< real seconds
  static constexpr int kSortOrder = 20010;             ///< above the ads SDK's overlays

  DesktopVideoAds();
  ~DesktopVideoAds() override;

  /// The built-in service that VideoAdsService::Get returns when nothing is installed.
  static DesktopVideoAds& Default();

  // ---- settings (kept across runs) -----------------------------------------------------
  void SetReadySeconds(double seconds) { readySeconds_ = seconds; }
  void SetVideoSeconds(double seconds) { videoSeconds_ = seconds; }
  /// The placement has no video to offer: never ready, shows fail.
  void SetNoFill(std::string_view placementId, bool noFill);
  /// Every later show of a ready placement fails to play (a playback error).
  void SetPlaybackFails(bool fails) { playbackFails_ = fails; }

  // ---- what is on screen ---------------------------------------------------------------
  bool showing() const;
  /// The placement on screen; empty when none is.
  std::string showingPlacement() const;
  /// Skips the video on screen as its skip button does.
  void Skip();

  bool IsReady(std::string_view placementId) override;
  void Show(std::string_view placementId, std::function<void(ShowResult)> onResult) override;

 private:
  bool ReadyNow(const std::string& placement) const;
  void End(ShowResult result);
  void Deliver(const std::string& placement, std::function<void(ShowResult)> onResult,
               ShowResult result);
  void Tick();

  OverlayHost host_{"(platform) video ads", kSortOrder};
  std::optional<VideoAdOverlay> overlay_;
  std::map<std::string, double, std::less<>> readyAt_;  // per placement; default: readySeconds_
  std::set<std::string, std::less<>> noFill_;
  std::string placement_;  // on screen
  std::function<void(ShowResult)> onResult_;
  double startedAt_ = 0;
  bool showing_ = false;
  uint32_t nextAd_ = 0;

  double readySeconds_ = kDefaultReadySeconds;
  double videoSeconds_ = kDefaultVideoSeconds;
  bool playbackFails_ = false;
};

}  // namespace rv::platform
