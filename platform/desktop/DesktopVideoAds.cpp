/*
 * Shows a house ad in a timed overlay as the video, and tells the caller how it ended. A Show that
 * passes the refusal checks stores the callback and start time in the current Run; Tick then
 * measures the elapsed time, and End closes the video as finished, or as skipped when Skip comes
 * first. Refusals and endings both go through Deliver, which posts the callback to the host, so it
 * does not run inside the call that caused it. What is on screen lives in the Run, while the
 * no-fill set, the delays and the playback setting live in the service and outlast a run.
 */
#include "platform/desktop/DesktopVideoAds.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/overlays/HouseAd.h"
#include "platform/overlays/OverlayHost.h"
#include "platform/overlays/VideoAdOverlay.h"

namespace rv::platform {
namespace {
void Record(std::string call) { OutsideRecord::Get().Add(std::move(call)); }
}  // namespace

const char* ShowResultName(ShowResult r) {
  switch (r) {
    case ShowResult::Failed: return "failed";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Finished: return "finished";
  }
  // Reached by a value that none of the cases names, which then counts as a failure.
  return "failed";
}

VideoAdsService& VideoAdsService::Get() { return ServiceSlot<VideoAdsService>::Get<&DesktopVideoAds::Default>(); }
void VideoAdsService::Install(VideoAdsService* s) { ServiceSlot<VideoAdsService>::Install(s); }

DesktopVideoAds& DesktopVideoAds::Default() {
  static DesktopVideoAds s;
  return s;
}

// What one engine's run has on screen and how soon each placement is ready in it.
struct DesktopVideoAds::Run {
  explicit Run(DesktopVideoAds& service) {
    // The overlay was built on the root of the host that is going away, so it cannot be kept; the
    // next Show builds a new one.
    host.SetOnDetached([this] {
      overlay.reset();
      // A video cut off with its engine reports nothing: the caller went with it.
      showing = false;
      onResult = nullptr;
    });
    host.SetTick([this, &service] { service.Tick(*this); });
  }
  // Runs before the members are destroyed, so the overlay goes while the callback, the placement
  // and the host still exist.
  ~Run() { overlay.reset(); }

  // Declared before the overlay so that it is destroyed after it.
  OverlayHost host{"(platform) video ads", kSortOrder};
  std::optional<VideoAdOverlay> overlay;
  std::map<std::string, double, std::less<>> readyAt;  // per placement; default: readySeconds_
  std::string placement;                               // on screen
  std::function<void(ShowResult)> onResult;
  // OverlayHost::Now() at the moment of Show, in seconds; Tick subtracts it to get the elapsed
  // time.
  double startedAt = 0;
  bool showing = false;
  uint32_t nextAd = 0;
};

// Defined here and not in the header, where Run is still an incomplete type.
DesktopVideoAds::DesktopVideoAds() = default;
DesktopVideoAds::~DesktopVideoAds() = default;

// IsReady, Show and Skip get their run here, so the host is synced before they look at the run's
// fields.
DesktopVideoAds::Run& DesktopVideoAds::ThisRun() {
  Run& run = runs_.Here();
  run.host.Sync();
  return run;
}

// Adding a placement twice changes nothing. Removal goes through find because the set's
// transparent comparison lets it take a string_view without building a string.
void DesktopVideoAds::SetNoFill(std::string_view placementId, bool noFill) {
  if (noFill)
    noFill_.emplace(placementId);
  else if (auto it = noFill_.find(placementId); it != noFill_.end())
    noFill_.erase(it);
}

// A placement without an entry becomes ready when the clock reaches readySeconds_. With the
// default of 2.0, a video that ended at 12.5 stores 14.5, so the placement is refused at 14.0 and
// ready at 14.5. A later SetReadySeconds moves the placements without an entry at once, but not
// the times already stored.
bool DesktopVideoAds::ReadyNow(const Run& run, const std::string& placement) const {
  if (run.showing || noFill_.count(placement) || DesktopNetwork::forcedOffline()) return false;
  auto it = run.readyAt.find(placement);
  const double at = it == run.readyAt.end() ? readySeconds_ : it->second;
  return OverlayHost::Now() >= at;
}

bool DesktopVideoAds::IsReady(std::string_view placementId) {
  const Run& run = ThisRun();
  const std::string placement(placementId);
  const bool ready = ReadyNow(run, placement);
  Record(fmt::format("video.is_ready placement={} result={}", placement, ready ? 1 : 0));
  return ready;
}

void DesktopVideoAds::Show(std::string_view placementId, std::function<void(ShowResult)> onResult) {
  Run& run = ThisRun();
  const std::string placement(placementId);
  // The order decides which reason is recorded. ReadyNow tests the first three conditions again,
  // so by the time it is asked here "not_ready" can only mean that the delay has not passed. A
  // playback error comes last and so needs a placement that was ready.
  const char* refusal = run.showing               ? "busy"
                        : DesktopNetwork::forcedOffline() ? "offline"
                        : noFill_.count(placement) ? "no_fill"
                        : !ReadyNow(run, placement) ? "not_ready"
                        : playbackFails_           ? "playback_error"
                                                   : nullptr;
  if (refusal) {
    Record(fmt::format("video.show placement={} result={}", placement, refusal));
    log::Debug("video ads: {} not shown ({})", placement, refusal);
    // A failed playback used the video up, as a real one would.
    if (std::string_view(refusal) == "playback_error")
      run.readyAt[placement] = OverlayHost::Now() + readySeconds_;
    Deliver(run, placement, std::move(onResult), ShowResult::Failed);
    return;
  }
  // One overlay serves successive videos while the host stays attached; after a detach its root is
  // gone and a new overlay is needed.
  if (!run.overlay || !run.host.attached()) run.overlay.emplace(run.host.Root(), [this] { Skip(); });
  Record(fmt::format("video.show placement={}", placement));
  run.placement = placement;
  run.onResult = std::move(onResult);
  run.startedAt = OverlayHost::Now();
  run.showing = true;
  run.overlay->Show(HouseAd::At(run.nextAd++));
}

void DesktopVideoAds::Skip() {
  Run& run = ThisRun();
  // A call with nothing on screen does nothing, so a video that has already ended does not report
  // a second result.
  if (run.showing) End(run, ShowResult::Skipped);
}

void DesktopVideoAds::End(Run& run, ShowResult result) {
  run.showing = false;
  if (run.overlay) run.overlay->Hide();
  Record(fmt::format("video.result placement={} outcome={}", run.placement, ShowResultName(result)));
  run.readyAt[run.placement] = OverlayHost::Now() + readySeconds_;
  // The readiness entry above needs the name, so it is moved out only now. Deliver takes it by
  // reference and gets the local copy, since the run's own field is cleared first.
  std::string placement = std::move(run.placement);
  run.placement.clear();
  Deliver(run, placement, std::move(run.onResult), result);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  run.onResult = nullptr;
}

void DesktopVideoAds::Deliver(Run& run, const std::string& placement, std::function<void(ShowResult)> onResult,
                              ShowResult result) {
  if (!onResult) return;
  // The posted call owns copies of all it uses, because a new Show may have overwritten the run's
  // fields by the time it runs.
  run.host.Post(0, [placement, onResult = std::move(onResult), result] {
    log::Debug("video ads: {} ended: {}", placement, ShowResultName(result));
    onResult(result);
  });
}

// With a length of 5.0 and a start at 10.0, a tick at 13.0 shows 3.0 of 5.0 and the first tick at
// or after 15.0 ends the video. It returns after End so that no progress is set on a hidden
// overlay.
void DesktopVideoAds::Tick(Run& run) {
  if (!run.showing || !run.overlay) return;
  const double elapsed = OverlayHost::Now() - run.startedAt;
  if (elapsed >= videoSeconds_) {
    End(run, ShowResult::Finished);
    return;
  }
  run.overlay->SetProgress(elapsed, videoSeconds_);
}

// Asks for an existing run so that a mere query does not create one. The attached test keeps a run
// whose host has lost its engine from counting as on screen.
bool DesktopVideoAds::showing() const {
  const Run* run = runs_.Existing();
  return run && run->showing && run->host.attached();
}

std::string DesktopVideoAds::showingPlacement() const {
  return showing() ? runs_.Existing()->placement : std::string();
}

}  // namespace rv::platform
