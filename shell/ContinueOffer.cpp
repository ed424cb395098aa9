/*
 * Shows the accept and decline controls when a lost run qualifies, and hides them again once the
 * player has answered.
 */
#include "shell/ContinueOffer.h"

#include "shell/Shown.h"

bool ContinueOffer::Offer(bool levelBased, int32_t score, bool demo) {
  if (!watchVideo || levelBased || score <= 0 || continued || demo) return false;
  // Asked after the cheaper run checks, so a run that cannot be continued never queries the video
  // service.
  if (!rv::platform::VideoAdsService::Get().IsReady(kPlacement)) return false;
  shell::SetShown(watchVideo, true);
  shell::SetShown(skip, true);
  return true;
}

void ContinueOffer::Hide() {
  shell::SetShown(watchVideo, false);
  shell::SetShown(skip, false);
}

void ContinueOffer::PlayVideo(std::function<void(rv::platform::ShowResult)> onResult) {
  shell::SetShown(skip, false);
  rv::platform::VideoAdsService::Get().Show(kPlacement, std::move(onResult));
  shell::SetShown(watchVideo, false);
}
