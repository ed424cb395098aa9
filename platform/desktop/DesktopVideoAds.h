#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/desktop/ServiceRuns.h"
#include "platform/interfaces/VideoAdsService.h"

namespace rv::platform {

/// The video-ads service of the desktop build. Every placement is ready a set delay of real
/// time after the run starts and again that long after each video it showed; a placement
/// set to "no fill" never is, nor is any while the run is forced offline. A shown video is a full-screen overlay with a countdown that
/// takes every press: it finishes when the countdown runs out and is skipped with its skip
/// button. Results reach the caller from the update phase of a later frame. Times are
/// unscaled engine time. Every call and outcome is written to the record of outside calls
/// ("video.*"). Readiness and the video on screen belong to the engine run (ServiceRuns).
/// Main thread only.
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
  struct Run;
  /// The running engine's run, synced with its host (one outside any run without an engine).
  Run& ThisRun();
  bool ReadyNow(const Run& run, const std::string& placement) const;
  void End(Run& run, ShowResult result);
  void Deliver(Run& run, const std::string& placement, std::function<void(ShowResult)> onResult,
               ShowResult result);
  void Tick(Run& run);

  std::set<std::string, std::less<>> noFill_;
  double readySeconds_ = kDefaultReadySeconds;
  double videoSeconds_ = kDefaultVideoSeconds;
  bool playbackFails_ = false;
  ServiceRuns<DesktopVideoAds, Run> runs_{*this};
};

}  // namespace rv::platform
