#include "platform/desktop/DesktopVideoAds.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/overlays/HouseAd.h"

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
  return "failed";
}

VideoAdsService& VideoAdsService::Get() { return ServiceSlot<VideoAdsService>::Get<&DesktopVideoAds::Default>(); }
void VideoAdsService::Install(VideoAdsService* s) { ServiceSlot<VideoAdsService>::Install(s); }

DesktopVideoAds& DesktopVideoAds::Default() {
  static DesktopVideoAds s;
  return s;
}

DesktopVideoAds::DesktopVideoAds() {
  host_.SetOnNewRun([this] {
    readyAt_.clear();
    placement_.clear();
    onResult_ = nullptr;
    showing_ = false;
    nextAd_ = 0;
  });
  host_.SetOnDetached([this] {
    overlay_.reset();
    // A video cut off with its engine reports nothing: the caller went with it.
    showing_ = false;
    onResult_ = nullptr;
  });
  host_.SetTick([this] { Tick(); });
}

DesktopVideoAds::~DesktopVideoAds() { overlay_.reset(); }

void DesktopVideoAds::SetNoFill(std::string_view placementId, bool noFill) {
  if (noFill)
    noFill_.emplace(placementId);
  else if (auto it = noFill_.find(placementId); it != noFill_.end())
    noFill_.erase(it);
}

bool DesktopVideoAds::ReadyNow(const std::string& placement) const {
  if (showing_ || noFill_.count(placement) || DesktopNetwork::forcedOffline()) return false;
  auto it = readyAt_.find(placement);
  const double at = it == readyAt_.end() ? readySeconds_ : it->second;
  return OverlayHost::Now() >= at;
}

bool DesktopVideoAds::IsReady(std::string_view placementId) {
  host_.Sync();
  const std::string placement(placementId);
  const bool ready = ReadyNow(placement);
  Record(fmt::format("video.is_ready placement={} result={}", placement, ready ? 1 : 0));
  return ready;
}

void DesktopVideoAds::Show(std::string_view placementId, std::function<void(ShowResult)> onResult) {
  host_.Sync();
  const std::string placement(placementId);
  const char* refusal = showing_                  ? "busy"
                        : DesktopNetwork::forcedOffline() ? "offline"
                        : noFill_.count(placement) ? "no_fill"
                        : !ReadyNow(placement)     ? "not_ready"
                        : playbackFails_           ? "playback_error"
                                                   : nullptr;
  if (refusal) {
    Record(fmt::format("video.show placement={} result={}", placement, refusal));
    log::Debug("video ads: {} not shown ({})", placement, refusal);
    // A failed playback used the video up, as a real one would.
    if (std::string_view(refusal) == "playback_error")
      readyAt_[placement] = OverlayHost::Now() + readySeconds_;
    Deliver(placement, std::move(onResult), ShowResult::Failed);
    return;
  }
  if (!overlay_ || !host_.attached()) overlay_.emplace(host_.Root(), [this] { Skip(); });
  Record(fmt::format("video.show placement={}", placement));
  placement_ = placement;
  onResult_ = std::move(onResult);
  startedAt_ = OverlayHost::Now();
  showing_ = true;
  overlay_->Show(HouseAd::At(nextAd_++));
}

void DesktopVideoAds::Skip() {
  host_.Sync();
  if (showing_) End(ShowResult::Skipped);
}

void DesktopVideoAds::End(ShowResult result) {
  showing_ = false;
  if (overlay_) overlay_->Hide();
  Record(fmt::format("video.result placement={} outcome={}", placement_, ShowResultName(result)));
  readyAt_[placement_] = OverlayHost::Now() + readySeconds_;
  std::string placement = std::move(placement_);
  placement_.clear();
  Deliver(placement, std::move(onResult_), result);
  onResult_ = nullptr;
}

void DesktopVideoAds::Deliver(const std::string& placement, std::function<void(ShowResult)> onResult,
                              ShowResult result) {
  if (!onResult) return;
  host_.Post(0, [placement, onResult = std::move(onResult), result] {
    log::Debug("video ads: {} ended: {}", placement, ShowResultName(result));
    onResult(result);
  });
}

void DesktopVideoAds::Tick() {
  if (!showing_ || !overlay_) return;
  const double elapsed = OverlayHost::Now() - startedAt_;
  if (elapsed >= videoSeconds_) {
    End(ShowResult::Finished);
    return;
  }
  overlay_->SetProgress(elapsed, videoSeconds_);
}

bool DesktopVideoAds::showing() const { return showing_ && host_.attached(); }

std::string DesktopVideoAds::showingPlacement() const { return showing() ? placement_ : std::string(); }

}  // namespace rv::platform
