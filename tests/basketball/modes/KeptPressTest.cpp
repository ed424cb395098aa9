#include <gtest/gtest.h>

#include "basketball/SBBall.h"
#include "basketball/modes/ModeShotState.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {

using modetest::ModeGame;

// A press made while the next ball is not on its spot yet is kept: the charge starts as soon
// as the ball is there, as long as the finger stays down; one let go before is forgotten.
TEST(KeptPress, APressBeforeTheNextBallChargesItOnceItIsOnTheSpot) {
  for (int position : {4, 6}) {  // the half court brings the next ball with the basket, the step back a second later
    for (bool held : {true, false}) {
      SCOPED_TRACE(testing::Message() << "mode " << position << (held ? " held" : " let go"));
      ModeGame g(position);
      SBBall* first = g.Throw(g.BestHold());
      g.Frames(3);
      ASSERT_FALSE(rv::basketball::ReadyForPress(g.mode())) << "the ball is in the air";
      g.Press();
      if (!held) g.Release();
      for (int i = 0; i < 200 && !rv::basketball::HeldBallOf(g.mode()); ++i) g.Frame();
      ASSERT_TRUE(first->m_DidScore);
      ASSERT_NE(rv::basketball::HeldBallOf(g.mode()), nullptr) << "the next ball is on the spot";
      g.Frame();
      // Charging: a press now would not start another charge.
      EXPECT_EQ(rv::basketball::ReadyForPress(g.mode()), !held);
      if (!held) continue;
      SBBall* next = rv::basketball::HeldBallOf(g.mode());
      g.Frames(g.BestHold() - 2);
      g.Release();
      EXPECT_EQ(rv::basketball::HeldBallOf(g.mode()), nullptr) << "thrown";
      for (int i = 0; i < 400 && next->m_IsStillAlive && !next->m_DidScore; ++i) g.Frame();
      // From the half court's still spot the checker's hold, counted from the ball's arrival, scores.
      if (position == 4) {
        EXPECT_TRUE(next->m_DidScore);
      }
    }
  }
}

}  // namespace
