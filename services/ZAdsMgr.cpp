/*
 * Creates, loads, shows and replaces the banner and the interstitial through the ads SDK. A single
 * request flag guards the interstitial: requesting sets it, showing clears it, and a new request
 * is refused while it is set. The normal show and the cross-promotion show share that one ad
 * object, so whichever comes first uses it up. Rewarded-video handlers are kept apart, in the
 * engine's run state.
 */
#include "services/ZAdsMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/AdsSdk.h"

namespace {

// Identifiers start at 1 and count upwards, so removing one handler does not change the
// identifiers of the others.
struct RewardedVideoHandlers {
  int32_t nextId = 1;
  std::vector<std::pair<int32_t, std::function<void()>>> list;
};

// Class-wide: they belong to the running Engine's run.
RewardedVideoHandlers& Handlers() { return rv::Engine::Get().RunState<RewardedVideoHandlers>(); }

// The pointer to member selects which setting is read, so the banner and the interstitial share
// the null check and the warning.
std::string Setting(std::string ZGameMgr::*field, const char* what) {
  if (ZGameMgr::instance) return ZGameMgr::instance->*field;
  rv::log::Warn("ZAdsMgr: no game manager, the {} ad unit is not set", what);
  return {};
}

}  // namespace

void ZAdsMgr::Start() {
  // The game scene may have requested before this manager's first frame; that request is
  // still outstanding and must not be made twice.
  if (!interstitial) isInterstitialRequest = false;
  m_isCrossPromotionAvailable = true;
}

void ZAdsMgr::ShowBanner(BANNER_TYPE /*type*/) {
  const std::string unit = Setting(&ZGameMgr::BANNER_URL_ANDROID, "banner");
  // Assigning to the owning pointer releases the earlier view object, if there was one.
  bannerView = rv::platform::AdsSdk::Get().CreateBanner(unit, rv::platform::AdSize::Banner(),
                                                        rv::platform::AdPosition::Bottom);
  bannerView->LoadAd(rv::platform::AdRequest{});
  rv::log::Debug("ZAdsMgr: banner shown");
}

void ZAdsMgr::HideBannerAd() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

void ZAdsMgr::RequestInterstitial() {
  if (isInterstitialRequest) return;
  const std::string unit = Setting(&ZGameMgr::INTERSTITIAL_URL_ANDROID, "interstitial");
  // The previous ad object is dropped; one already on screen stays until it is closed.
  interstitial = rv::platform::AdsSdk::Get().CreateInterstitial(unit);
  rv::platform::AdRequest request;
  request.testDevices = m_listTestDevices;
  interstitial->LoadAd(request);
  isInterstitialRequest = true;
  rv::log::Debug("ZAdsMgr: interstitial requested");
}

// The pointer is tested first because no ad object exists before the first request.
bool ZAdsMgr::InterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

bool ZAdsMgr::IsInterstitialAvailable() {
  if (InterstitialLoaded()) return true;
  rv::log::Debug("ZAdsMgr: no interstitial ad available");
  return false;
}

void ZAdsMgr::ShowInsterstitial() {
  if (!IsInterstitialAvailable()) return;
  interstitial->Show();
  // The flag must be cleared before the request, which would otherwise return at once and leave no
  // next ad on its way.
  isInterstitialRequest = false;
  RequestInterstitial();
  rv::log::Debug("ZAdsMgr: interstitial available, shown");
}

// The once-only flag is tested before the ad, so after the promotion has been shown this answers
// false without asking the SDK or logging.
bool ZAdsMgr::IsCrossPromotionAvailable() {
  if (!m_isCrossPromotionAvailable) return false;
  if (InterstitialLoaded()) return true;
  rv::log::Debug("ZAdsMgr: no interstitial ad available");
  return false;
}

void ZAdsMgr::ShowCrossPromotion() {
  if (!IsCrossPromotionAvailable()) return;
  interstitial->Show();
  // Clearing the flag without requesting leaves the shown ad in place until some later
  // RequestInterstitial replaces it.
  isInterstitialRequest = false;
  m_isCrossPromotionAvailable = false;
}

int32_t ZAdsMgr::AddDidCompleteRewardedVideo(std::function<void()> handler) {
  RewardedVideoHandlers& h = Handlers();
  const int32_t id = h.nextId++;
  h.list.emplace_back(id, std::move(handler));
  return id;
}

void ZAdsMgr::RemoveDidCompleteRewardedVideo(int32_t id) {
  // An unknown identifier matches nothing and leaves the list as it was.
  std::erase_if(Handlers().list, [id](const auto& e) { return e.first == id; });
}

size_t ZAdsMgr::didCompleteRewardedVideoCount() { return Handlers().list.size(); }
