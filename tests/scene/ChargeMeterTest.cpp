// The charge meter in the real game scene, driven by real presses and thrown balls.
#include <gtest/gtest.h>

#include "basketball/ChargeMeter.h"
#include "basketball/modes/HoldBands.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "scene/shell/HudLayout.h"
#include "../basketball/modes/ModeGame.h"

namespace {
using rv::basketball::HoldBands;
using rv::basketball::MissSide;
using rv::basketball::ShotLine;

// Serves both as the mode the game is built in and as the first value of the ShotLine its throws
// are recorded under, so the two have to change together.
constexpr int kHalfCourt = 4;

ChargeMeter* MeterOf(modetest::ModeGame& g) { return g.engine.FindObjectOfType<ChargeMeter>(); }

// The text alone is not enough: the label keeps a string while its object is hidden, so the object
// must also be active in the hierarchy. A missing object counts as not showing.
bool WordShows(ChargeMeter* m, const char* word) {
  return m->m_objWord && m->m_objWord->activeInHierarchy() && m->m_textWord->text == word;
}

TEST(HoldBandsTest, TheBandNeedsAFewThrowsAndABasketAndJudgesMissesAgainstIt) {
  HoldBands b;
  const ShotLine spot{4, 0}, other{0, 3};
  b.Record(spot, 1.0f, true);
  b.Record(spot, 0.5f, false);
  EXPECT_FALSE(b.BandAt(spot)) << "two throws are not yet a band";
  b.Record(spot, 1.2f, true);
  auto band = b.BandAt(spot);
  ASSERT_TRUE(band);
  // Only scoring holds set the edges. The miss at 0.5 counts as one of the three throws but does
  // not pull the low edge down from 1.0.
  EXPECT_FLOAT_EQ(band->low, 1.0f);
  EXPECT_FLOAT_EQ(band->high, 1.2f);
  EXPECT_FALSE(b.BandAt(other)) << "a band belongs to its spot";
  // Three throws were enough at the first spot, so what holds the band back here is the lack of a
  // basket.
  for (int i = 0; i < 3; ++i) b.Record(other, 0.3f, false);
  EXPECT_FALSE(b.BandAt(other)) << "no basket, no band";
  b.Record(other, 0.7f, true);
  band = b.BandAt(other);
  ASSERT_TRUE(band);
  // A lone basket at 0.7 gives a range of zero width, which has to be widened to the minimum. The
  // factor 0.99 leaves room for float rounding.
  EXPECT_GE(band->high - band->low, HoldBands::kMinWidth * 0.99f) << "one basket still marks a visible band";

  struct Case { ShotLine spot; float hold; MissSide geometry, expected; };
  // The band at the first spot is 1.0 to 1.2 by now. In the first two rows the flight's side is
  // the opposite of the expected one, so only the hold can produce the right answer.
  const Case cases[] = {
      {spot, 0.8f, MissSide::kLong, MissSide::kShort},   // under the band, whatever the flight said
      {spot, 1.5f, MissSide::kShort, MissSide::kLong},   // over it
      {spot, 1.1f, MissSide::kShort, MissSide::kShort},  // inside it: the flight decides
      {{6, 0}, 9.f, MissSide::kShort, MissSide::kShort}, // no basket yet at that spot: the flight decides
  };
  for (const Case& c : cases) EXPECT_EQ(b.Judge(c.spot, c.hold, c.geometry), c.expected) << c.hold;

  // No crossing point counts as short. Otherwise the side follows the sign of (first - second) *
  // third: (90 - 100) * 1 is negative, so short, and (-90 - 100) * -1 is 190, so long.
  EXPECT_EQ(rv::basketball::MissSideFromFlight(std::nullopt, 100, 1), MissSide::kShort);
  EXPECT_EQ(rv::basketball::MissSideFromFlight(90.f, 100, 1), MissSide::kShort);
  EXPECT_EQ(rv::basketball::MissSideFromFlight(110.f, 100, 1), MissSide::kLong);
  EXPECT_EQ(rv::basketball::MissSideFromFlight(-90.f, 100, -1), MissSide::kLong) << "a hoop to the left";
}

TEST(HoldBandsTest, ManySpotsNeverGrowTheStore) {
  HoldBands b;
  // Each pass uses a new spot, and the last one must still know its basket after 199 others were
  // recorded before it.
  for (int i = 0; i < 200; ++i) b.Record({0, i}, 1.f, true);
  for (int i = 0; i < 3; ++i) b.Record({0, 199}, 1.f, true);
  EXPECT_TRUE(b.HasBasket({0, 199}));
}

TEST(ChargeMeterScene, TheBarFillsWithTheHoldUnderTheHeldBallAndHidesOnTheThrow) {
  modetest::ModeGame g(kHalfCourt);
  ChargeMeter* m = MeterOf(g);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->m_objMeter, nullptr);
  EXPECT_FALSE(m->m_objMeter->activeInHierarchy());
  const float span = m->SpanAt({kHalfCourt, 0});
  g.Press();
  SBBall* ball = g.held();
  ASSERT_NE(ball, nullptr);
  g.Frames(29);
  EXPECT_TRUE(m->m_objMeter->activeInHierarchy());
  const float at30 = m->fill();
  // The press and the 29 frames count as 30, or 0.5 s at 60 frames a second. Dividing by the span
  // turns seconds into a share of the bar, and the tolerance is one and a half frames in that same
  // unit.
  EXPECT_NEAR(at30, 0.5f / span, 1.5f / 60 / span);
  const rv::Vec3 bar = m->m_objMeter->transform().position(), at = ball->transform().position();
  EXPECT_NEAR(bar.x, at.x, 0.01f);
  EXPECT_LT(bar.y, at.y - 10.f) << "under the ball, clear of the throw";
  EXPECT_NEAR(m->m_fill->size.x, at30 * ChargeMeter::kWidth, 1e-3f);
  // Thirty more frames bring the hold to 60, or 1 s, which is why twice the earlier fill is
  // expected here and a last hold of 1.0 after the release.
  g.Frames(30);
  EXPECT_NEAR(m->fill(), 2 * at30, 1.5f / 60 / span) << "the fill grows in proportion to the hold";
  g.Release();
  EXPECT_FALSE(m->m_objMeter->activeInHierarchy());
  EXPECT_NEAR(m->lastHold(), 1.0f, 1.5f / 60);
}

TEST(ChargeMeterScene, BasketsAtASpotMarkTheBandThatScoredThere) {
  modetest::ModeGame g(kHalfCourt);
  ChargeMeter* m = MeterOf(g);
  ASSERT_NE(m, nullptr);
  const int hold = g.BestHold();
  for (int i = 0; i < HoldBands::kShotsBeforeBand; ++i) {
    // Checked before each throw, so the band must be absent after every count below the threshold.
    // Each throw must also score, because the band is built from baskets.
    EXPECT_FALSE(m->bands().BandAt({kHalfCourt, 0})) << "after " << i << " throws";
    SBBall* ball = g.ShootWith(hold);
    ASSERT_TRUE(ball && ball->m_DidScore) << "throw " << i << " with " << hold << " frames";
    g.Run(1.5);
  }
  auto band = m->bands().BandAt({kHalfCourt, 0});
  ASSERT_TRUE(band);
  // BestHold counts frames while the band is in seconds, hence the division by 60.
  EXPECT_TRUE(band->Contains(hold / 60.f)) << band->low << " … " << band->high;
  // The next charge shows it on the bar, where that hold will fill to.
  g.Press();
  g.Frames(5);
  ASSERT_TRUE(m->m_band->gameObject()->activeInHierarchy());
  const float span = m->SpanAt({kHalfCourt, 0});
  // The marker's x is measured from the middle of the bar, so half the width is added to get the
  // distance from the bar's left end. A marker at minus half the width gives 0.
  const float left = m->m_band->transform().localPosition().x + ChargeMeter::kWidth / 2;
  EXPECT_NEAR(left, band->low / span * ChargeMeter::kWidth, 1e-3f);
  EXPECT_LE(left, hold / 60.f / span * ChargeMeter::kWidth);
  // The marker's position is its left edge, so adding its size gives the right edge. The two
  // checks together put the scoring hold inside the marker.
  EXPECT_GE(left + m->m_band->size.x, hold / 60.f / span * ChargeMeter::kWidth);
  g.Release();
}

TEST(ChargeMeterScene, AMissSaysWhetherItWasTooShortOrTooLong) {
  struct Case { const char* name; int frames; const char* word; };
  // Zero frames stands for twice the best hold, which can only be asked of a running game. Each
  // case builds its own game, so no basket is known and the flight picks the word.
  for (const Case& c : {Case{"a tap", 12, ChargeMeter::kTooShort}, Case{"a long hold", 0, ChargeMeter::kTooLong}}) {
    modetest::ModeGame g(kHalfCourt);
    ChargeMeter* m = MeterOf(g);
    ASSERT_NE(m, nullptr);
    const int frames = c.frames ? c.frames : g.BestHold() * 2;
    SBBall* ball = g.ShootWith(frames, 900);
    ASSERT_TRUE(ball);
    ASSERT_FALSE(ball->m_DidScore) << c.name;
    g.Frame();
    EXPECT_TRUE(WordShows(m, c.word)) << c.name << ": " << m->m_textWord->text
                                      << (m->m_objWord->activeInHierarchy() ? "" : " (hidden)");
    // Under the spot the ball left, inside the play's part of the screen: clear of the
    // interface strips and of the miss message above the play.
    const rv::Camera* cam = rv::Camera::main();
    ASSERT_NE(cam, nullptr);
    const rv::Vec2 word = cam->WorldToScreenPoint(m->m_objWord->transform().position());
    // Screen y grows downwards: greater than the hint strip's bottom means below the strip, and
    // less than the play's bottom means above that edge.
    EXPECT_GT(word.y, rv::scene::hud::kHintBottom) << c.name;
    EXPECT_GE(word.x - ChargeMeter::kWordHalfWidth, 0.f) << c.name << ": the whole word on screen";
    EXPECT_LE(word.x + ChargeMeter::kWordHalfWidth, rv::scene::hud::kScreenWidth) << c.name;
    EXPECT_LT(word.y + ChargeMeter::kWordPixels / 2, rv::scene::hud::kPlayBottom) << c.name;
    g.Run(ChargeMeter::kWordSeconds + 0.2);
    EXPECT_FALSE(m->m_objWord->activeInHierarchy()) << c.name;
  }
}

// A single basket is too few throws for a band, yet it is already enough for the hold to overrule
// the flight.
TEST(ChargeMeterScene, OnceABasketIsKnownTheHoldDecidesTheWord) {
  modetest::ModeGame g(kHalfCourt);
  ChargeMeter* m = MeterOf(g);
  const int hold = g.BestHold();
  SBBall* ball = g.ShootWith(hold);
  ASSERT_TRUE(ball && ball->m_DidScore);
  g.Run(1.5);
  // Far over the basket's hold: whatever the ball did off the board, the word is "too long".
  ball = g.ShootWith(hold * 3, 900);
  ASSERT_TRUE(ball && !ball->m_DidScore);
  g.Frame();
  EXPECT_TRUE(WordShows(m, ChargeMeter::kTooLong)) << m->m_textWord->text;
}

}  // namespace
