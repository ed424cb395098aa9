#include <gtest/gtest.h>

#include "bench/support/AllocCounter.h"
#include "platform/overlays/VideoPlayer.h"
#include "services/ZCrossPromo.h"
#include "services/ZTuvoCade.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

// The services' running parts in steady frames: an offer's tint cycle, the cross-promotion's
// blink and preview behind the shown panel, the sibling-games backdrop and layout.
TEST(ServicesSteadyFrame, RunningOffersAndPanelsAllocateNothing) {
  servicestest::ServicesGame g([](ZRewardsMgr& r) { r.m_rewardLikeUs.timeInitial = 0; });
  g.parts.crossPromo->listOfCrossPromos = {{"SkyHopper", "", "https://a.example/", "SKY", "d", {}, {}}};
  g.parts.crossPromo->LoadCrossPromo();
  g.parts.crossPromo->ShowCrossPromo(true);
  g.rewards->ShowRewardSuccess();
  g.parts.tuvoCade->Initialize();
  for (int i = 0; i < 120; ++i) g.Frame();  // warm up
  rv::alloc::StartCounting();
  for (int i = 0; i < 300; ++i) g.Frame();
  EXPECT_EQ(rv::alloc::StopCounting(), 0u);
  EXPECT_TRUE(g.OfferShown());
  EXPECT_TRUE(g.parts.crossPromo->videoPlayer->isPlaying());
}

}  // namespace
