#pragma once
#include <cstdint>

/// How often an interstitial may come between runs: more than kRunsBetween finished runs
/// (deaths and successes) and at least kPause seconds of ticked play since the last one. The
/// count starts at 2 and the wait at 35 s with every session. Owned by the game scene, which
/// names its fields m_currentAds and m_currentAdsTime.
class InterstitialPacer {
 public:
  static constexpr int32_t kRunsBetween = 7;  ///< runs; more than this between two
  static constexpr float kPause = 60.f;       ///< seconds from one to the next
  static constexpr int32_t kStartRuns = 2;    ///< runs counted at start
  static constexpr float kStartWait = 35.f;   ///< seconds before the first

  int32_t runs = kStartRuns;   ///< runs finished since the last interstitial
  float wait = kStartWait;     ///< seconds until one may be shown again (due at or below 0)

  /// The session's start values.
  void Restart() {
    runs = kStartRuns;
    wait = kStartWait;
  }
  /// A frame of play (the mode was ticked) lasting `seconds` (scaled).
  void Tick(float seconds) { wait -= seconds; }
  /// A run ended by a death or a success.
  void CountRun() { ++runs; }
  /// Whether the pace allows one now (the ad's own readiness is the caller's to check).
  bool Due() const { return runs > kRunsBetween && wait <= 0.f; }
  /// One is being shown: the count and the wait start again.
  void Shown() {
    runs = 0;
    wait = kPause;
  }
};
