#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/ServiceRuns.h"
#include "platform/interfaces/AdsSdk.h"

namespace rv::platform {

/// The advertising SDK of the desktop build. It serves house ads of invented products:
/// - a banner appears as a strip at its screen edge once its load is over (a set delay of
///   real time); the latest loaded banner that is not destroyed is the one shown;
/// - an interstitial is loaded after a set delay and shows as a full-screen overlay that
///   takes every press until the player closes it with its close button, which shows after
///   a short countdown (a test may also let it close by itself);
/// - loads can be set to fail, for tests.
/// The desktop counts as an emulator: requests naming AdRequest::kTestDeviceEmulator get
/// test ads, marked as such. Delays and countdowns run on unscaled engine time, so a run is
/// deterministic for a given frame sequence. Every call and every outcome is written to the
/// record of outside calls ("ads.banner.*", "ads.interstitial.*"). What is on screen and in
/// flight belongs to the engine run it was made in (ServiceRuns): a view or ad made in one run
/// does nothing in another. Main thread only; the views and ads it makes must not outlive it.
class DesktopAdsSdk final : public AdsSdk {
 public:
  static constexpr double kDefaultBannerLoadSeconds = 1.0;        ///< real seconds
  static constexpr double kDefaultInterstitialLoadSeconds = 2.0;  ///< real seconds
  static constexpr double kDefaultAutoCloseSeconds = 0.0;         ///< real seconds; 0: never
  static constexpr double kDefaultCloseDelaySeconds = 3.0;        ///< real seconds before it can be closed
  static constexpr int kSortOrder = 20000;  ///< above every canvas of the game

  DesktopAdsSdk();
  ~DesktopAdsSdk() override;

  /// The built-in SDK that AdsSdk::Get returns when nothing is installed.
  static DesktopAdsSdk& Default();

  // ---- settings (kept across runs) -----------------------------------------------------
  void SetBannerLoadSeconds(double seconds) { bannerLoadSeconds_ = seconds; }
  void SetInterstitialLoadSeconds(double seconds) { interstitialLoadSeconds_ = seconds; }
  /// Every later banner / interstitial load fails (with "no fill") while set.
  void SetBannerLoadFails(bool fails) { bannerLoadFails_ = fails; }
  void SetInterstitialLoadFails(bool fails) { interstitialLoadFails_ = fails; }
  /// Seconds after which a shown interstitial closes by itself; 0 or less: only the close
  /// button closes it.
  void SetAutoCloseSeconds(double seconds) { autoCloseSeconds_ = seconds; }
  /// Seconds after the show before the close button appears (0: at once).
  void SetCloseDelaySeconds(double seconds) { closeDelaySeconds_ = seconds; }

  // ---- what is on screen ---------------------------------------------------------------
  /// A loaded banner is on screen.
  bool bannerShown() const;
  /// The edge of the banner on screen; nullopt when none is.
  std::optional<AdPosition> bannerPosition() const;
  /// The ad unit of the banner on screen; empty when none is.
  std::string bannerUnit() const;
  bool interstitialShowing() const;
  /// Interstitials opened in the running engine's run.
  int32_t interstitialsShown() const;
  /// Closes the interstitial on screen as its close button does.
  void CloseInterstitial();

  std::unique_ptr<BannerView> CreateBanner(std::string_view adUnitId, AdSize size,
                                           AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view adUnitId) override;

 private:
  struct Slot;
  struct Run;
  class DesktopBanner;
  class DesktopInterstitial;
  enum class ClosedBy { Button, Timer };

  /// The running engine's run when `slot` was made in it; nullptr otherwise.
  Run* RunOf(const Slot& slot);
  void Load(const std::shared_ptr<Slot>& slot, const AdRequest& request);
  /// The end of a load: `error` null when an ad came. The slot must be alive and loading.
  void FinishLoad(Run& run, Slot& slot, const char* error);
  void Show(const std::shared_ptr<Slot>& slot);
  void Close(Run& run, ClosedBy by);
  void Forget(Slot& slot);
  void Tick(Run& run);
  /// Puts the latest loaded banner on screen, or none. `mayBuild`: the overlays may be
  /// created (not while the engine tears the host down).
  void Refresh(Run& run, bool mayBuild);
  /// The overlays of this run, built on first use.
  void BuildOverlays(Run& run);
  /// The loaded banner of the running engine's run that is shown; nullptr when none is.
  const Slot* ShownBanner() const;

  double bannerLoadSeconds_ = kDefaultBannerLoadSeconds;
  double interstitialLoadSeconds_ = kDefaultInterstitialLoadSeconds;
  double autoCloseSeconds_ = kDefaultAutoCloseSeconds;
  double closeDelaySeconds_ = kDefaultCloseDelaySeconds;
  bool bannerLoadFails_ = false;
  bool interstitialLoadFails_ = false;
  ServiceRuns<DesktopAdsSdk, Run> runs_{*this};
};

}  // namespace rv::platform
