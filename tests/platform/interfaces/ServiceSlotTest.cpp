#include "platform/interfaces/ServiceSlot.h"

#include <gtest/gtest.h>

#include "platform/desktop/DesktopVideoAds.h"

namespace {

using rv::platform::DesktopVideoAds;
using rv::platform::ScopedInstall;
using rv::platform::VideoAdsService;

// Nested installs unwind in order, and the desktop service answers again once the last goes,
// however the scope is left.
TEST(ServiceSlot, ScopedInstallsPutBackWhatWasThereBefore) {
  VideoAdsService& desktop = DesktopVideoAds::Default();
  ASSERT_EQ(&VideoAdsService::Get(), &desktop);
  DesktopVideoAds outer, inner;
  {
    const ScopedInstall<VideoAdsService> a(outer);
    EXPECT_EQ(&VideoAdsService::Get(), &outer);
    {
      const ScopedInstall<VideoAdsService> b(inner);
      EXPECT_EQ(&VideoAdsService::Get(), &inner);
    }
    EXPECT_EQ(&VideoAdsService::Get(), &outer);
  }
  EXPECT_EQ(&VideoAdsService::Get(), &desktop);

  auto leaveEarly = [&] {
    const ScopedInstall<VideoAdsService> a(outer);
    throw 1;
  };
  EXPECT_THROW(leaveEarly(), int);
  EXPECT_EQ(&VideoAdsService::Get(), &desktop);
}

}  // namespace
