/*
 * Checks the fixed tables of balls, prices and unlock order against each other, and that a
 * progress reset reaches the disk. The tables are indexed by ball, so they must cover the same
 * number of balls.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/PrefStore.h"
#include "scene/looks/BallLook.h"
#include "scene/shell/ProgressReset.h"
#include "scene/shell/ShellData.h"
#include "tests/support/RunBinary.h"

namespace {

using namespace rv::scene;

TEST(ShellData, ListsCoverEveryBall) {
  const auto& balls = BallRecords();
  ASSERT_EQ(balls.size(), static_cast<size_t>(kBallCount));
  // Duplicates collapse in a set, so a set as large as the list proves that the values are unique.
  std::set<std::string> names;
  std::set<int> looks;
  int rare = 0, epic = 0;
  for (const BallRecord& b : balls) {
    names.insert(b.name);
    looks.insert(b.look);
    EXPECT_FALSE(b.bounceClips.empty()) << b.name;
    EXPECT_LE(b.minVolume, b.maxVolume) << b.name;
    rare += b.rarity == Rarity::RARE;
    epic += b.rarity == Rarity::EPIC;
  }
  EXPECT_EQ(names.size(), balls.size()) << "every ball has its own name";
  EXPECT_EQ(looks.size(), balls.size()) << "and its own look";
  EXPECT_GT(rare, 0);
  EXPECT_GT(epic, 0);
  EXPECT_EQ(balls[0].rarity, Rarity::COMMON) << "the starting ball";

  // The ladder is read once more after the last purchase, and never gets cheaper.
  const auto& prices = PriceLadder();
  ASSERT_GE(prices.size(), balls.size());
  for (size_t i = 1; i < prices.size(); ++i) EXPECT_GE(prices[i], prices[i - 1]);
  EXPECT_GT(prices[0], 0);

  const auto& order = UnlockOrder();
  ASSERT_EQ(order.size(), balls.size());
  EXPECT_EQ(order[0], 0);
  // As many different ids as balls, all within 0 to kBallCount - 1, means that no ball is missing
  // from the order.
  EXPECT_EQ(std::set<int32_t>(order.begin(), order.end()).size(), balls.size()) << "each ball once";
  for (int32_t id : order) {
    EXPECT_GE(id, 0);
    EXPECT_LT(id, kBallCount);
  }
  EXPECT_EQ(ModePositionNames().size(), 7u);
  EXPECT_EQ(LeaderboardFor(3, "FD3ptShootOut").saveName, "Score_FD3ptShootOut");
}

TEST(ShellData, ResetProgressWipesTheStoreOnDisk) {
  rv::testing::TempDir dir;
  {
    rv::PrefStore p;
    ASSERT_TRUE(p.Open(dir.path));
    p.SetInt("Hit", 900);
    p.SetInt("Score_FDHalfCourt", 31);
    p.SetInt("PrivacyOk", 1);
    p.Flush();
    ASSERT_TRUE(ResetProgress(p));
    EXPECT_TRUE(p.Snapshot().empty());
  }
  // A second store reads the directory again, so values wiped only in memory would show up here.
  rv::PrefStore again;
  ASSERT_TRUE(again.Open(dir.path));
  EXPECT_TRUE(again.Snapshot().empty());
}

}  // namespace
