/*
 * Runs a hold for 240 warm-up frames, then counts allocations over 300 more, expecting none while
 * the hold lasts and the game's value stays positive.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bench/support/AllocCounter.h"
#include "tests/support/BatteryHold.h"

namespace {

TEST(BatteryFrame, AFrameDuringAHoldAllocatesNothing) {
  rv::testing::BatteryHold hold(std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources");
  ASSERT_TRUE(hold.holding());
  hold.Frames(240);  // past the outside services' first loads (2 s)
  rv::alloc::StartCounting();
  hold.Frames(300);
  EXPECT_EQ(rv::alloc::StopCounting(), 0u);
  EXPECT_TRUE(hold.holding());
  EXPECT_GT(hold.game->CurrentValue(), 0);
}

}  // namespace
