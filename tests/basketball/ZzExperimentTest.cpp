/*
 * Drops 41 balls from 50 units above the ring, at x offsets from -40 to 40, and prints how each
 * one ended.
 */
#include "tests/basketball/BasketballTestSupport.h"
TEST(ZzExperiment, RimDrops) {
  bbtest::Court c(4);
  c.SetAttempts(60);
  for (float dx = -40; dx <= 40; dx += 2) {
    SBBall* b = c.Release(c.RingCentre() + rv::Vec2{dx, 50}, {0, -60}, 4.f);
    c.RunUntilScoredOrLanded(b);
    printf("dx %5.1f scored %d ringless %d tag %s\n", dx, b->m_DidScore, b->m_isRingless, b->m_tag.c_str());
    c.RunUntilLanded(b);
    b->gameObject()->SetActive(false);
  }
}
