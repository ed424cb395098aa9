/*
 * Simulates an ad SDK on the desktop: loads are delayed host callbacks that succeed or fail by
 * setting, and loaded ads are house ads drawn as overlays. The caller's banner or interstitial
 * object wraps a shared Slot; Load moves it to Loading, FinishLoad to Loaded or Failed, and Show
 * moves an interstitial to Shown. Screen state lives in a Run belonging to one engine, and a slot
 * made in one run cannot load or show in another. The host's tick drives the close countdown and
 * automatic closing.
 */
#include "platform/desktop/DesktopAdsSdk.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/overlays/BannerStrip.h"
#include "platform/overlays/HouseAd.h"
#include "platform/overlays/InterstitialOverlay.h"
#include "platform/overlays/OverlayHost.h"

namespace rv::platform {
namespace {

constexpr const char* kNoFill = "no fill";
constexpr const char* kNoNetwork = "no network";

const char* PositionName(AdPosition p) { return p == AdPosition::Top ? "top" : "bottom"; }

void Record(std::string_view call) { OutsideRecord::Get().Add(call); }

uint64_t g_runs = 0;  // names each run of any SDK, so a view knows the run it was made in

}  // namespace

// One banner view or interstitial as the SDK tracks it. The caller's object points here;
// the SDK keeps it while it is listed or on screen, so a shown ad outlives its object.
struct DesktopAdsSdk::Slot {
  // Load is accepted from Idle, Loaded and Failed. Shown is final, so an interstitial object can
  // be shown once; banners stay Loaded while on screen.
  enum class State { Idle, Loading, Loaded, Failed, Shown };

  bool isBanner = false;
  std::string unit;
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  State state = State::Idle;
  uint32_t serial = 0;  // names the load in flight
  uint32_t ad = 0;      // index into the house ads
  bool testAd = false;
  uint64_t run = 0;  // the run the view was made in; 0: none (made without an engine)
  BannerView* banner = nullptr;  // the caller's object; nullptr once destroyed
  InterstitialAd* interstitial = nullptr;

  const char* kind() const { return isBanner ? "banner" : "interstitial"; }
  // Each wrapper sets its own pointer and clears it in Destroy, so a slot that outlives its
  // wrapper reads as dead here.
  bool alive() const { return banner || interstitial; }
};

// What the SDK has on screen and in flight in one engine's run.
struct DesktopAdsSdk::Run {
  // Both callbacks hold this run's address, so it must not move while the host can call them.
  // After a detach the overlays are gone, and BuildOverlays makes them anew when next needed.
  explicit Run(DesktopAdsSdk& sdk) {
    host.SetOnDetached([this] {
      strip.reset();
      overlay.reset();
    });
    host.SetTick([this, &sdk] { sdk.Tick(*this); });
  }
  ~Run() {
    // The host's objects go with it; nothing of ours may run from them afterwards.
    strip.reset();
    overlay.reset();
  }

  // The first id is 1, which leaves 0 free for slots made without an engine.
  const uint64_t id = ++g_runs;
  OverlayHost host{"(platform) ads", kSortOrder};
  std::optional<BannerStrip> strip;
  std::optional<InterstitialOverlay> overlay;
  std::vector<std::shared_ptr<Slot>> banners;  // live banner views, oldest first
  std::shared_ptr<Slot> showing;               // the interstitial on screen
  double shownAt = 0;
  int32_t shownCount = 0;
  uint32_t nextAd = 0;  // rotation of the house ads
};

// The caller's handle to a banner slot. It enters itself in the slot and takes itself out on
// destruction, so notifications are not sent through a dead object. The SDK is held by reference
// and must outlive it.
class DesktopAdsSdk::DesktopBanner final : public BannerView {
 public:
  DesktopBanner(DesktopAdsSdk& sdk, std::shared_ptr<Slot> slot) : sdk_(sdk), slot_(std::move(slot)) {
    slot_->banner = this;
  }
  ~DesktopBanner() override { Destroy(); }
  void LoadAd(const AdRequest& request) override {
    if (slot_->alive()) sdk_.Load(slot_, request);
  }
  // Asking is recorded too, so a game that polls this adds an entry per call.
  bool IsLoaded() const override {
    const bool loaded = slot_->alive() && slot_->state == Slot::State::Loaded;
    Record(fmt::format("ads.banner.is_loaded unit={} result={}", slot_->unit, loaded ? 1 : 0));
    return loaded;
  }
  void Destroy() override {
    if (!slot_->alive()) return;
    // Cleared before Forget, so the slot is already dead when the strip is chosen again. It also
    // makes a second Destroy, such as the destructor's after an explicit call, return at once.
    slot_->banner = nullptr;
    sdk_.Forget(*slot_);
  }

 private:
  DesktopAdsSdk& sdk_;
  std::shared_ptr<Slot> slot_;
};

// The caller's handle to an interstitial slot. Destroying it while its ad is on screen leaves the
// ad there: the run's `showing` keeps the slot alive, and only the notifications stop.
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

DesktopAdsSdk::DesktopAdsSdk() = default;
DesktopAdsSdk::~DesktopAdsSdk() = default;

// Gives the run only if the slot was made in the one that is current now; otherwise null. The host
// is synced here, so callers can use it straight away.
DesktopAdsSdk::Run* DesktopAdsSdk::RunOf(const Slot& slot) {
  Run* run = runs_.Current();
  if (!run || run->id != slot.run) return nullptr;
  run->host.Sync();
  return run;
}

std::unique_ptr<BannerView> DesktopAdsSdk::CreateBanner(std::string_view adUnitId, AdSize size,
                                                        AdPosition position) {
  auto slot = std::make_shared<Slot>();
  slot->isBanner = true;
  slot->unit = std::string(adUnitId);
  slot->size = size;
  slot->position = position;
  // Without an engine the slot keeps run 0 and joins no list, so its later loads are recorded as
  // other_run.
  if (Run* run = runs_.Current()) {
    run->host.Sync();
    slot->run = run->id;
    run->banners.push_back(slot);
  }
  Record(fmt::format("ads.banner.create unit={} size={}x{} position={}", slot->unit, size.width,
                     size.height, PositionName(position)));
  return std::make_unique<DesktopBanner>(*this, std::move(slot));
}

std::unique_ptr<InterstitialAd> DesktopAdsSdk::CreateInterstitial(std::string_view adUnitId) {
  auto slot = std::make_shared<Slot>();
  slot->unit = std::string(adUnitId);
  if (Run* run = runs_.Current()) {
    run->host.Sync();
    slot->run = run->id;
  }
  Record(fmt::format("ads.interstitial.create unit={}", slot->unit));
  return std::make_unique<DesktopInterstitial>(*this, std::move(slot));
}

void DesktopAdsSdk::Load(const std::shared_ptr<Slot>& slot, const AdRequest& request) {
  Run* run = RunOf(*slot);
  if (!run) {
    Record(fmt::format("ads.{}.load unit={} result=other_run", slot->kind(), slot->unit));
    return;
  }
  // A second request neither restarts a load in flight nor revives a shown ad. A slot that is
  // already Loaded may load again, and gives up its current ad by doing so.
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
  // The outcome and the delay are both settled when the load starts, so changing the settings
  // meanwhile affects later loads only. Being offline takes precedence over the no-fill setting.
  const double delay = slot->isBanner ? bannerLoadSeconds_ : interstitialLoadSeconds_;
  // Held weakly, so a pending load does not keep the slot of a destroyed object alive.
  std::weak_ptr<Slot> weak = slot;
  run->host.Post(delay, [this, run, weak, serial, error] {
    auto s = weak.lock();
    // A result is used only by the load that asked for it: a vanished slot, a newer serial or a
    // changed state drops it.
    if (!s || s->serial != serial || s->state != Slot::State::Loading) return;
    FinishLoad(*run, *s, error);
  });
}

void DesktopAdsSdk::FinishLoad(Run& run, Slot& s, const char* error) {
  const bool fails = error != nullptr;
  if (fails) {
    s.state = Slot::State::Failed;
    Record(fmt::format("ads.{}.failed unit={} error=\"{}\"", s.kind(), s.unit, error));
    log::Debug("ads: {} load failed for {}: {}", s.kind(), s.unit, error);
  } else {
    s.state = Slot::State::Loaded;
    // Only successful loads advance the rotation, so a failure does not skip an ad.
    s.ad = run.nextAd++;
    Record(fmt::format("ads.{}.loaded unit={}", s.kind(), s.unit));
  }
  // The strip is brought up to date before the notification, so a handler that asks sees the new
  // state. A failure matters as well: this slot is no longer Loaded, so an older banner takes the
  // strip or it is hidden.
  if (s.isBanner) Refresh(run, true);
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

// Needs a Loaded slot of the current run and no other interstitial on screen. Otherwise it records
// the reason and leaves the slot as it was, so an ad refused as busy can be shown later.
void DesktopAdsSdk::Show(const std::shared_ptr<Slot>& slot) {
  Run* run = RunOf(*slot);
  if (!run) {
    Record(fmt::format("ads.interstitial.show unit={} result=other_run", slot->unit));
    return;
  }
  if (slot->state != Slot::State::Loaded) {
    Record(fmt::format("ads.interstitial.show unit={} result=not_loaded", slot->unit));
    return;
  }
  if (run->showing) {
    Record(fmt::format("ads.interstitial.show unit={} result=busy", slot->unit));
    log::Warn("ads: an interstitial is already on screen; {} stays loaded", slot->unit);
    return;
  }
  BuildOverlays(*run);
  slot->state = Slot::State::Shown;
  run->showing = slot;
  run->shownAt = OverlayHost::Now();
  ++run->shownCount;
  run->overlay->Show(HouseAd::At(slot->ad), slot->testAd);
  // Sets the countdown now instead of waiting for the host's next tick.
  Tick(*run);
  Record(fmt::format("ads.interstitial.show unit={}", slot->unit));
  std::weak_ptr<Slot> weak = slot;
  // The object is looked up again when the posted call runs, since the game may have destroyed it
  // by then. The handler is copied first because it may destroy the object that holds it.
  run->host.Post(0, [weak] {
    auto s = weak.lock();
    if (!s || !s->interstitial) return;
    std::function<void()> fn = s->interstitial->onAdOpened;
    if (fn) fn();
  });
}

// The common end for the button, the timer and CloseInterstitial; it does nothing when no
// interstitial is showing.
void DesktopAdsSdk::Close(Run& run, ClosedBy by) {
  if (!run.showing) return;
  // The run lets go of the slot before onAdClosed is posted, so that handler can show another
  // interstitial without being turned away as busy.
  std::shared_ptr<Slot> slot = std::move(run.showing);
  run.showing.reset();
  if (run.overlay) run.overlay->Hide();
  Record(fmt::format("ads.interstitial.closed unit={} by={}", slot->unit,
                     by == ClosedBy::Button ? "button" : "timer"));
  if (!run.host.attached()) return;
  run.host.Post(0, [slot] {
    if (!slot->interstitial) return;
    std::function<void()> fn = slot->interstitial->onAdClosed;
    if (fn) fn();
  });
}

// Takes the same path as the close button, and is recorded as such, but does not wait for the
// close delay.
void DesktopAdsSdk::CloseInterstitial() {
  Run* run = runs_.Current();
  if (!run) return;
  run->host.Sync();
  Close(*run, ClosedBy::Button);
}

void DesktopAdsSdk::Forget(Slot& slot) {
  Record(fmt::format("ads.{}.destroy unit={}", slot.kind(), slot.unit));
  if (!slot.isBanner) return;  // an interstitial on screen stays until it is closed
  Run* run = RunOf(slot);
  if (!run) return;  // its run's list keeps it, dead, until that run ends
  // This drops only the list's reference; the wrapper calling Forget still holds the slot, so
  // `slot` stays valid.
  std::erase_if(run->banners, [&slot](const std::shared_ptr<Slot>& s) { return s.get() == &slot; });
  // Another loaded banner may now take the strip. While the host is detached nothing is built for
  // it.
  Refresh(*run, run->host.attached());
}

// Builds both overlays even when one is needed, because their order of creation decides which is
// drawn on top. If either is absent or the host is detached, both are replaced.
void DesktopAdsSdk::BuildOverlays(Run& run) {
  if (run.strip && run.overlay && run.host.attached()) return;
  GameObject* root = run.host.Root();
  // Built in this order so the interstitial draws over the banner.
  run.strip.emplace(root, [this] {
    Record(fmt::format("ads.banner.click unit={}", bannerUnit()));
  });
  // Close only hides the overlay, so it is not destroyed from within its own button handler.
  run.overlay.emplace(root, [this, &run] { Close(run, ClosedBy::Button); });
}

// Puts the newest live, loaded banner on the strip. With the first loaded, the second still
// loading and the third loaded, the third is shown; destroying it brings back the first. When
// `mayBuild` is false and there is a banner to show, the strip is left as it is.
void DesktopAdsSdk::Refresh(Run& run, bool mayBuild) {
  const Slot* shown = nullptr;
  for (auto it = run.banners.rbegin(); it != run.banners.rend() && !shown; ++it)
    if ((*it)->banner && (*it)->state == Slot::State::Loaded) shown = it->get();
  if (!shown) {
    if (run.strip && run.host.attached()) run.strip->Hide();
    return;
  }
  if (!mayBuild) return;
  BuildOverlays(run);
  run.strip->Show(HouseAd::At(shown->ad), shown->size, shown->position, shown->testAd);
}

void DesktopAdsSdk::Tick(Run& run) {
  if (!run.showing || !run.overlay) return;
  // With a close delay of 5 s and 1.2 s shown, the countdown below is ceil(3.8) = 4. Once the
  // delay has passed the value is 0 or negative.
  const double shownFor = OverlayHost::Now() - run.shownAt;
  // The player closes the ad, once its close button has come.
  run.overlay->SetSecondsUntilClosable(static_cast<int>(std::ceil(closeDelaySeconds_ - shownFor)));
  // Zero or less turns automatic closing off.
  if (autoCloseSeconds_ <= 0) return;
  const double left = autoCloseSeconds_ - shownFor;
  if (left <= 0) {
    Close(run, ClosedBy::Timer);
    return;
  }
  // The second countdown starts only after the close delay. With a delay of 5 s and automatic
  // closing at 30 s, it reads ceil(17.5) = 18 when 12.5 s have passed.
  if (shownFor >= closeDelaySeconds_) run.overlay->SetSecondsLeft(static_cast<int>(std::ceil(left)));
}

bool DesktopAdsSdk::bannerShown() const {
  const Run* run = runs_.Existing();
  return run && run->strip && run->host.attached() && run->strip->shown();
}

// Repeats the newest-first search of Refresh; the two must keep the same rule, or the reported
// unit and position would differ from the banner on the strip.
const DesktopAdsSdk::Slot* DesktopAdsSdk::ShownBanner() const {
  if (!bannerShown()) return nullptr;
  const Run& run = *runs_.Existing();
  for (auto it = run.banners.rbegin(); it != run.banners.rend(); ++it)
    if ((*it)->banner && (*it)->state == Slot::State::Loaded) return it->get();
  return nullptr;
}

std::optional<AdPosition> DesktopAdsSdk::bannerPosition() const {
  const Slot* shown = ShownBanner();
  return shown ? std::optional(shown->position) : std::nullopt;
}

// Empty when no banner is on screen. The strip's click handler uses it to name the unit at the
// moment of the click.
std::string DesktopAdsSdk::bannerUnit() const {
  const Slot* shown = ShownBanner();
  return shown ? shown->unit : std::string();
}

bool DesktopAdsSdk::interstitialShowing() const {
  const Run* run = runs_.Existing();
  return run && run->showing && run->host.attached();
}

// The count belongs to the run, so it starts again from 0 with a new one.
int32_t DesktopAdsSdk::interstitialsShown() const {
  const Run* run = runs_.Existing();
  return run ? run->shownCount : 0;
}

}  // namespace rv::platform
