#pragma once
#include <cstdint>
#include <functional>

#include "platform/interfaces/VideoAdsService.h"

namespace rv {
class GameObject;
}

/// The offer after a lost run of an endless mode to go on after a rewarded video: once per
/// run, only for a run with points, never in the attract demo, and only while a video is
/// ready. It shows and hides its two controls and asks for the video; the game scene decides
/// what the answer does. Owned by the game scene (GameScene::continueOffer), which names
/// watchVideo m_objectWatchVideo; both controls are scene objects, not owned.
class ContinueOffer {
 public:
  static constexpr const char* kPlacement = "rewardedVideo";  ///< the rewarded video's placement

  rv::GameObject* watchVideo = nullptr;  ///< accepts: plays the video
  rv::GameObject* skip = nullptr;        ///< declines
  bool continued = false;                ///< this run was continued by a video

  /// A new run: it may be continued again.
  void NewRun() { continued = false; }
  /// Shows both controls when a run of `score` qualifies (`levelBased` and `demo` runs never
  /// do); true when it did.
  bool Offer(bool levelBased, int32_t score, bool demo);
  /// Hides both controls.
  void Hide();
  /// Asks for the video: the decline goes at once, the accept once the video was asked for;
  /// `onResult` gets its answer.
  void PlayVideo(std::function<void(rv::platform::ShowResult)> onResult);
};
