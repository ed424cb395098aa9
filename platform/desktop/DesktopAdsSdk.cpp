#include "platform/desktop/DesktopAdsSdk.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/overlays/HouseAd.h"

namespace rv::platform {
namespace {

constexpr const char* kNoFill = "no fill";
constexpr const char* kNoNetwork = "no network";

const char* PositionName(AdPosition p) { return p == AdPosition::Top ? "top" : "bottom"; }

void Record(std::string_view call) { OutsideRecord::Get().Add(call); }

}  // namespace

// One banner view or interstitial as the SDK tracks it. The caller's object points here;
// the SDK keeps it while it is listed or on screen, so a shown ad outlives its object.
struct DesktopAdsSdk::Slot {
  enum class State { Idle, Loading, Loaded, Failed, Shown };

  bool isBanner = false;
  std::string unit;
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  State state = State::Idle;
  uint32_t serial = 0;  // names the load in flight
  uint32_t ad = 0;      // index into the house ads
  bool testAd = false;
  BannerView* banner = nullptr;  // the caller's object; nullptr once destroyed
  InterstitialAd* interstitial = nullptr;

  const char* kind() const { return isBanner ? "banner" : "interstitial"; }
  bool alive() const { return banner || interstitial; }
};

class DesktopAdsSdk::DesktopBanner final : public BannerView {
 public:
  DesktopBanner(DesktopAdsSdk& sdk, std::shared_ptr<Slot> slot) : sdk_(sdk), slot_(std::move(slot)) {
    slot_->banner = this;
  }
  ~DesktopBanner() override { Destroy(); }
  void LoadAd(const AdRequest& request) override {
    if (slot_->alive()) sdk_.Load(slot_, request);
  }
  bool IsLoaded() const override {
    const bool loaded = slot_->alive() && slot_->state == Slot::State::Loaded;
    Record(fmt::format("ads.banner.is_loaded unit={} result={}", slot_->unit, loaded ? 1 : 0));
    return loaded;
  }
  void Destroy() override {
    if (!slot_->alive()) return;
    slot_->banner = nullptr;
    sdk_.Forget(*slot_);
  }

 private:
  DesktopAdsSdk& sdk_;
  std::shared_ptr<Slot> slot_;
};

class DesktopAdsSdk::DesktopInterstitial final : public InterstitialAd {
 public:
  DesktopInterstitial(DesktopAdsSdk& sdk, std::shared_ptr<Slot> slot)
      : sdk_(sdk), slot_(std::move(slot)) {
    slot_->interstitial = this;
  }
  ~DesktopInterstitial() override { Destroy(); }
  void LoadAd(const AdRequest& request) override {
    if (slot_->alive()) sdk_.Load(slot_, request);
  }
  bool IsLoaded() const override {
    const bool loaded = slot_->alive() && slot_->state == Slot::State::Loaded;
    Record(fmt::format("ads.interstitial.is_loaded unit={} result={}", slot_->unit, loaded ? 1 : 0));
    return loaded;
  }
  void Show() override {
    if (slot_->alive()) sdk_.Show(slot_);
  }
  void Destroy() override {
    if (!slot_->alive()) return;
    slot_->interstitial = nullptr;
    sdk_.Forget(*slot_);
  }

 private:
  DesktopAdsSdk& sdk_;
  std::shared_ptr<Slot> slot_;
};

AdsSdk& AdsSdk::Get() { return ServiceSlot<AdsSdk>::Get<&DesktopAdsSdk::Default>(); }
void AdsSdk::Install(AdsSdk* sdk) { ServiceSlot<AdsSdk>::Install(sdk); }

DesktopAdsSdk& DesktopAdsSdk::Default() {
  static DesktopAdsSdk sdk;
  return sdk;
}

DesktopAdsSdk::DesktopAdsSdk() {
  host_.SetOnNewRun([this] { NewRun(); });
  host_.SetOnDetached([this] {
    strip_.reset();
    overlay_.reset();
  });
  host_.SetTick([this] { Tick(); });
}

DesktopAdsSdk::~DesktopAdsSdk() {
  // The host's objects go with it; nothing of ours may run from them afterwards.
  strip_.reset();
  overlay_.reset();
}

void DesktopAdsSdk::NewRun() {
  banners_.clear();
  showing_.reset();
  shownAt_ = 0;
  shownCount_ = 0;
  nextAd_ = 0;
}

std::unique_ptr<BannerView> DesktopAdsSdk::CreateBanner(std::string_view adUnitId, AdSize size,
                                                        AdPosition position) {
  host_.Sync();
  auto slot = std::make_shared<Slot>();
  slot->isBanner = true;
  slot->unit = std::string(adUnitId);
  slot->size = size;
  slot->position = position;
  banners_.push_back(slot);
  Record(fmt::format("ads.banner.create unit={} size={}x{} position={}", slot->unit, size.width,
                     size.height, PositionName(position)));
  return std::make_unique<DesktopBanner>(*this, std::move(slot));
}

std::unique_ptr<InterstitialAd> DesktopAdsSdk::CreateInterstitial(std::string_view adUnitId) {
  host_.Sync();
  auto slot = std::make_shared<Slot>();
  slot->unit = std::string(adUnitId);
  Record(fmt::format("ads.interstitial.create unit={}", slot->unit));
  return std::make_unique<DesktopInterstitial>(*this, std::move(slot));
}

void DesktopAdsSdk::Load(const std::shared_ptr<Slot>& slot, const AdRequest& request) {
  host_.Sync();
  if (slot->state == Slot::State::Loading || slot->state == Slot::State::Shown) {
    Record(fmt::format("ads.{}.load unit={} result={}", slot->kind(), slot->unit,
                       slot->state == Slot::State::Loading ? "busy" : "used"));
    return;
  }
  slot->state = Slot::State::Loading;
  slot->testAd = request.IsTestDevice(AdRequest::kTestDeviceEmulator);
  const uint32_t serial = ++slot->serial;
  Record(fmt::format("ads.{}.load unit={} test={}", slot->kind(), slot->unit, slot->testAd ? 1 : 0));
  // An offline run gets no ads at all, as a device without a connection.
  const char* error = DesktopNetwork::forcedOffline()                                ? kNoNetwork
                      : (slot->isBanner ? bannerLoadFails_ : interstitialLoadFails_) ? kNoFill
                                                                                     : nullptr;
  const double delay = slot->isBanner ? bannerLoadSeconds_ : interstitialLoadSeconds_;
  std::weak_ptr<Slot> weak = slot;
  host_.Post(delay, [this, weak, serial, error] {
    auto s = weak.lock();
    if (!s || s->serial != serial || s->state != Slot::State::Loading) return;
    FinishLoad(*s, error);
  });
}

void DesktopAdsSdk::FinishLoad(Slot& s, const char* error) {
  const bool fails = error != nullptr;
  if (fails) {
    s.state = Slot::State::Failed;
    Record(fmt::format("ads.{}.failed unit={} error=\"{}\"", s.kind(), s.unit, error));
    log::Debug("ads: {} load failed for {}: {}", s.kind(), s.unit, error);
  } else {
    s.state = Slot::State::Loaded;
    s.ad = nextAd_++;
    Record(fmt::format("ads.{}.loaded unit={}", s.kind(), s.unit));
  }
  if (s.isBanner) Refresh(true);
  // Copies: a notification may destroy the object that holds it.
  if (fails) {
    std::function<void(const std::string&)> fn =
        s.banner ? s.banner->onAdFailedToLoad : (s.interstitial ? s.interstitial->onAdFailedToLoad : nullptr);
    if (fn) fn(error);
  } else {
    std::function<void()> fn =
        s.banner ? s.banner->onAdLoaded : (s.interstitial ? s.interstitial->onAdLoaded : nullptr);
    if (fn) fn();
  }
}

void DesktopAdsSdk::Show(const std::shared_ptr<Slot>& slot) {
  host_.Sync();
  if (slot->state != Slot::State::Loaded) {
    Record(fmt::format("ads.interstitial.show unit={} result=not_loaded", slot->unit));
    return;
  }
  if (showing_) {
    Record(fmt::format("ads.interstitial.show unit={} result=busy", slot->unit));
    log::Warn("ads: an interstitial is already on screen; {} stays loaded", slot->unit);
    return;
  }
  BuildOverlays();
  slot->state = Slot::State::Shown;
  showing_ = slot;
  shownAt_ = OverlayHost::Now();
  ++shownCount_;
  overlay_->Show(HouseAd::At(slot->ad), slot->testAd);
  Tick();
  Record(fmt::format("ads.interstitial.show unit={}", slot->unit));
  std::weak_ptr<Slot> weak = slot;
  host_.Post(0, [weak] {
    auto s = weak.lock();
    if (!s || !s->interstitial) return;
    std::function<void()> fn = s->interstitial->onAdOpened;
    if (fn) fn();
  });
}

void DesktopAdsSdk::Close(ClosedBy by) {
  if (!showing_) return;
  std::shared_ptr<Slot> slot = std::move(showing_);
  showing_.reset();
  if (overlay_) overlay_->Hide();
  Record(fmt::format("ads.interstitial.closed unit={} by={}", slot->unit,
                     by == ClosedBy::Button ? "button" : "timer"));
  if (!host_.attached()) return;
  host_.Post(0, [slot] {
    if (!slot->interstitial) return;
    std::function<void()> fn = slot->interstitial->onAdClosed;
    if (fn) fn();
  });
}

void DesktopAdsSdk::CloseInterstitial() {
  host_.Sync();
  Close(ClosedBy::Button);
}

void DesktopAdsSdk::Forget(Slot& slot) {
  Record(fmt::format("ads.{}.destroy unit={}", slot.kind(), slot.unit));
  if (!slot.isBanner) return;  // an interstitial on screen stays until it is closed
  std::erase_if(banners_, [&slot](const std::shared_ptr<Slot>& s) { return s.get() == &slot; });
  Refresh(host_.attached());
}

void DesktopAdsSdk::BuildOverlays() {
  if (strip_ && overlay_ && host_.attached()) return;
  GameObject* root = host_.Root();
  // Built in this order so the interstitial draws over the banner.
  strip_.emplace(root, [this] {
    Record(fmt::format("ads.banner.click unit={}", bannerUnit()));
  });
  overlay_.emplace(root, [this] { Close(ClosedBy::Button); });
}

void DesktopAdsSdk::Refresh(bool mayBuild) {
  const Slot* shown = nullptr;
  for (auto it = banners_.rbegin(); it != banners_.rend() && !shown; ++it)
    if ((*it)->banner && (*it)->state == Slot::State::Loaded) shown = it->get();
  if (!shown) {
    if (strip_ && host_.attached()) strip_->Hide();
    return;
  }
  if (!mayBuild) return;
  BuildOverlays();
  strip_->Show(HouseAd::At(shown->ad), shown->size, shown->position, shown->testAd);
}

void DesktopAdsSdk::Tick() {
  if (!showing_ || !overlay_) return;
  const double shownFor = OverlayHost::Now() - shownAt_;
  // The player closes the ad, once its close button has come.
  overlay_->SetSecondsUntilClosable(static_cast<int>(std::ceil(closeDelaySeconds_ - shownFor)));
  if (autoCloseSeconds_ <= 0) return;
  const double left = autoCloseSeconds_ - shownFor;
  if (left <= 0) {
    Close(ClosedBy::Timer);
    return;
  }
  if (shownFor >= closeDelaySeconds_) overlay_->SetSecondsLeft(static_cast<int>(std::ceil(left)));
}

bool DesktopAdsSdk::bannerShown() const { return strip_ && host_.attached() && strip_->shown(); }

std::optional<AdPosition> DesktopAdsSdk::bannerPosition() const {
  if (!bannerShown()) return std::nullopt;
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if ((*it)->banner && (*it)->state == Slot::State::Loaded) return (*it)->position;
  return std::nullopt;
}

std::string DesktopAdsSdk::bannerUnit() const {
  if (!bannerShown()) return {};
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if ((*it)->banner && (*it)->state == Slot::State::Loaded) return (*it)->unit;
  return {};
}

bool DesktopAdsSdk::interstitialShowing() const { return showing_ && host_.attached(); }

}  // namespace rv::platform
