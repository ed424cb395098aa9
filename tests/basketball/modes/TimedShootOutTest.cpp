#include <gtest/gtest.h>

#include "basketball/BallContainer.h"
#include "basketball/BoardManager.h"
#include "basketball/modes/FD3ptShootOut.h"
#include "basketball/modes/FDShootOut.h"
#include "basketball/modes/Scoreboard.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {

using modetest::ModeGame;

// The first basket of a run: practice misses before it leave the clock alone.
TEST(TimedShootOut, FirstBasketStartsTheClockAndSetsTheScore) {
  for (int position : {1, 3}) {
    SCOPED_TRACE(position);
    // A best of 5 is on the board before the run; the first basket makes the run's score 1.
    ModeGame g(position, [position](rv::PrefStore& p) { p.SetInt(position == 1 ? "Score_SHOOT OUT" : "Score_3PT SHOOT OUT", 5); });
    auto* m = g.As<TimedShootOut>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(g.game->GetScore(), 5);
    SBBall* miss = g.Throw(8);
    for (int i = 0; i < 300 && miss->m_IsStillAlive; ++i) g.Frame();
    EXPECT_FALSE(miss->m_DidScore);
    EXPECT_FALSE(m->m_isGameStarted);
    EXPECT_FLOAT_EQ(m->m_timerVal, 30.f);

    SBBall* b = g.Shoot();
    ASSERT_TRUE(b->m_DidScore);
    EXPECT_TRUE(m->m_isGameStarted);
    EXPECT_EQ(g.game->GetScore(), 1);
    EXPECT_EQ(g.game->m_textLevel->text, "SCORE");
    EXPECT_EQ(g.Playing("crowd_bed"), 1);
    g.Run(0.6);
    EXPECT_FLOAT_EQ(m->m_objTimerBar->transform().localPosition().y, TimedShootOut::kBarShownY);
    EXPECT_LT(m->m_timerVal, 30.f);
  }
}

TEST(TimedShootOut, StreakOfBasketsScoresOneTwoThreeThree) {
  ModeGame g(1);
  const int before = g.game->GetScore();
  std::vector<int> added;
  for (int i = 0; i < 4; ++i) {
    const int s = g.game->GetScore();
    SBBall* b = g.Shoot();
    ASSERT_TRUE(b->m_DidScore) << "basket " << i;
    added.push_back(g.game->GetScore() - (i == 0 ? before : s));
    g.Frames(10);
  }
  // The first basket sets the score to its own value; the later ones add theirs.
  EXPECT_EQ(added, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(g.As<FDShootOut>()->m_totalShotsMade, 4);
}

// The clock: the danger phase starts once below 7 s, time-up sounds the buzzer and shows
// "TIMES UP!", and the scoreboard follows 2 s later with the shots line.
TEST(TimedShootOut, ClockDangerPhaseOnceTimeUpAndScoreboard) {
  ModeGame g(1);
  auto* m = g.As<FDShootOut>();
  ASSERT_TRUE(g.Shoot()->m_DidScore);
  ASSERT_TRUE(m->m_isGameStarted);
  // Two more baskets (worth 2 and 3) and two misses, thrown for real: the board counts 3 made
  // of the 5 balls of the clocked run (the first basket's among them), 6 points, 2 a basket.
  for (int hold : {0, 0, 8, 8}) {
    SBBall* b = hold ? g.Throw(hold) : g.Shoot();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_DidScore, hold == 0);
    for (int i = 0; i < 300 && b->m_IsStillAlive; ++i) g.Frame();
  }
  ASSERT_GT(m->m_timerVal, TimedShootOut::kDangerSeconds);
  while (m->m_timerVal >= TimedShootOut::kDangerSeconds) g.Frame();
  EXPECT_FALSE(m->m_isTimerInDanger);  // noticed at the start of the next frame
  g.Frame();
  EXPECT_TRUE(m->m_isTimerInDanger);
  EXPECT_EQ(g.Playing("countdown_tick"), 1);
  EXPECT_EQ(m->m_objBar->color, rv::Color::Hex(0xff3b30));
  EXPECT_TRUE(g.engine.tweens().IsTweening(m->m_objTimerBar));
  g.Run(2.0);
  EXPECT_EQ(g.Playing("countdown_tick"), 1);  // started once, not again

  while (m->m_timerVal > 0) g.Frame();
  g.Frame();
  EXPECT_EQ(m->m_eState, FDShootOut_State::RESULTS);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  EXPECT_EQ(g.Playing("countdown_tick"), 0);
  EXPECT_EQ(g.Playing("crowd_bed"), 0);
  EXPECT_EQ(g.Playing("buzzer"), 1);
  EXPECT_TRUE(m->m_textTimesUpWarning->gameObject()->activeSelf());
  EXPECT_EQ(m->m_textTimesUpWarning->text, "TIMES UP!");
  EXPECT_FALSE(m->m_isTimerInDanger);
  g.Run(1.9);
  EXPECT_FALSE(m->m_scoreBoard->gameObject()->activeSelf());
  g.Run(0.2);
  ASSERT_TRUE(m->m_scoreBoard->gameObject()->activeSelf());
  EXPECT_EQ(m->m_scoreBoard->m_textTotalShots->text, "SHOTS MADE:\n3/5");
  EXPECT_EQ(m->m_scoreBoard->m_textAverageScore->text, "AVERAGE SCORE:\n2");
  EXPECT_EQ(m->m_scoreBoard->m_textPlayerGrade->text, std::to_string(g.game->GetScore()));
  EXPECT_FLOAT_EQ(m->m_objTimerBar->transform().localPosition().y, TimedShootOut::kBarHiddenY);
  // After time-up no ball is handed out.
  EXPECT_FALSE(m->CanGenerateNewBall());
  m->ButtonCall_EnableRestartScreen();
  EXPECT_FALSE(m->m_scoreBoard->gameObject()->activeSelf());
}

// A ball in the air at time-up still counts (a buzzer basket), but is not a made shot and
// does not swing the net.
TEST(TimedShootOut, BuzzerBasketCountsWithoutTheNet) {
  ModeGame g(3);
  auto* m = g.As<FD3ptShootOut>();
  ASSERT_TRUE(g.Shoot()->m_DidScore);
  g.Frames(5);
  m->m_timerVal = 1.2f;
  const int score = g.game->GetScore();
  const int made = m->m_totalShotsMade;
  const int value = m->m_scoreIncrementor;
  SBBall* b = g.Throw(g.BestHold());
  rv::GameObject* net = BoardManager::Instance()->m_objNet;
  bool sawTimeUp = false;
  for (int i = 0; i < 400 && !b->m_DidScore && b->m_IsStillAlive; ++i) {
    g.Frame();
    sawTimeUp = sawTimeUp || m->m_eState == FDShootOut_State::RESULTS;
  }
  ASSERT_TRUE(sawTimeUp);
  ASSERT_TRUE(b->m_DidScore);
  EXPECT_EQ(g.game->GetScore(), score + value);
  EXPECT_EQ(m->m_totalShotsMade, made);
  EXPECT_FALSE(g.engine.tweens().IsTweening(net));
}

TEST(TimedShootOut, RackShowsTheBallsLeftModuloFour) {
  ModeGame g(1);
  auto* m = g.As<FDShootOut>();
  g.game->m_currentScore = 1;  // balls count once the run's score is above 0
  m->m_shotCount = 0;
  auto visible = [m] {
    int n = 0;
    for (rv::GameObject* b : m->m_ballContainer->m_listOfBalls) n += b->activeSelf();
    return n;
  };
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    m->m_curBall = nullptr;
    m->GetNewBall();
    seen.push_back(visible());
  }
  EXPECT_EQ(m->m_shotCount, 5);
  // The rack shows what was taken before this ball, modulo 4.
  EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 4}));
  m->m_curBall = nullptr;
  m->GetNewBall();
  EXPECT_EQ(visible(), 3);
}

}  // namespace
