// The second basket count on two trigger zones of their own, away from the court's hoop.
#include <gtest/gtest.h>

#include "basketball/WaterBottleScoreChecker.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/basketball/BasketballTestSupport.h"

namespace {

constexpr float kZoneX = -400.f;

/// Entrance zone at y 300 above the exit zone at y 250.
void PlaceZones(bbtest::Court& c) {
  for (auto [tag, y] : {std::pair{"Entrance", 300.f}, std::pair{"Exit", 250.f}}) {
    rv::GameObject* z = c.engine.CreateObject(std::string(tag) + "Zone");
    z->SetTag(tag);
    z->transform().SetPosition({kZoneX, y, 0});
    rv::BoxCollider2DDef def;
    def.isTrigger = true;
    def.size = {80.f, 10.f};
    z->AddComponent<rv::BoxCollider2D>(def);
    z->AddComponent<WaterBottleScoreChecker>();
  }
}

TEST(WaterBottleScoreChecker, EntranceThenExitScoresByModeAndExitFirstNever) {
  struct Case {
    int mode;
    bool downward;
    bool clockOut;
    int scored;
  } cases[] = {
      {2, true, false, 3}, {4, true, false, 3}, {0, true, false, 1}, {1, true, false, 1},
      {1, true, true, 0},  // no buzzer basket here
      {5, true, false, 0},  {2, false, false, 0}, {0, false, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << (k.downward ? " down" : " up"));
    bbtest::Court c(k.mode);
    PlaceZones(c);
    if (k.clockOut) c.timed(k.mode).m_timerVal = 0.f;
    const int before = c.game->GetScore();
    SBBall* b = k.downward ? c.Release({kZoneX, 360.f}, {0, -250.f}) : c.Release({kZoneX, 190.f}, {0, 250.f});
    b->m_IsStillAlive = true;
    c.Frames(40);  // through both zones
    EXPECT_EQ(c.game->GetScore() - before, k.scored);
    if (k.downward && !k.clockOut) {
      EXPECT_TRUE(b->m_DidScore);
      EXPECT_EQ(b->m_tag, "Exit");
    }
    if (!k.downward) {
      EXPECT_FALSE(b->m_DidScore);
      EXPECT_EQ(b->m_tag, "Exit");  // the first zone it met
    }
  }
}

TEST(WaterBottleScoreChecker, OnlyFastFallingShotsAreRingless) {
  EXPECT_TRUE(WaterBottleScoreChecker::IsShotRingless(-191.f));
  EXPECT_FALSE(WaterBottleScoreChecker::IsShotRingless(-190.f));
}

}  // namespace
