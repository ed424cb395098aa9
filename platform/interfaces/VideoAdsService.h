#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace rv::platform {

/// How a video ad ended. The values are the service's own codes.
enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

/// "failed", "skipped" or "finished".
const char* ShowResultName(ShowResult r);

/// The video-ads service: full-screen video ads per placement. It needs no set-up by the
/// game. Main thread only.
class VideoAdsService {
 public:
  virtual ~VideoAdsService() = default;

  /// Whether a video can be shown now for `placementId`.
  virtual bool IsReady(std::string_view placementId) = 0;
  /// Shows a video for `placementId`. `onResult` is called exactly once, on the main thread
  /// from a later frame, with the outcome: Failed when nothing could be shown (not ready, a
  /// video already on screen, a playback error), Skipped when the player skipped it,
  /// Finished when it played to the end.
  virtual void Show(std::string_view placementId, std::function<void(ShowResult)> onResult) = 0;

  /// The service the game uses (the desktop one unless a test installs another). Not owned
  /// by the caller.
  static VideoAdsService& Get();
  /// Installs `s` (not owned) as the service; nullptr restores the desktop one.
  static void Install(VideoAdsService* s);
};

}  // namespace rv::platform
