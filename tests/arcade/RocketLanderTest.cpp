#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "shell/LRCharacter.h"
#include "tools/drive/ArcadeBots.h"
#include "tests/arcade/LanderGame.h"

using landertest::LanderGame;

namespace {
float Wrap(float a) { return std::remainder(a, 360.f); }
// Degrees the physics step may still turn the rocket after the finger set its angle.
constexpr float kDrift = 0.25f;
}  // namespace

// Dragging turns the rocket one degree per pixel from the angle it had at the press; a new
// press continues from the kept angle wherever the finger lands. The press may fall on any
// frame of the step pattern (1/60 s frames, 0.02 s steps: some frames run no step).
TEST(RocketLander, DragTurnsFromTheKeptAngleAndARepressDoesNotJump) {
  for (int phase = 0; phase < 6; ++phase) {
    SCOPED_TRACE(phase);
    LanderGame g;
    g.Frames(phase);
    const float before = g.lander->m_currentRocketRotation;
    ASSERT_EQ(before, 0.f);
    g.Down(100);
    g.Frames(2);
    g.Move(130);
    g.Frames(2);
    EXPECT_NEAR(Wrap(g.lander->RocketAngle() - before), 30.f, kDrift);
    g.Up(130);
    g.Frames(2);
    EXPECT_NEAR(g.lander->m_currentRocketRotation, 30.f, 1e-3f);
    g.Down(500);
    g.Frames(2);
    EXPECT_NEAR(Wrap(g.lander->RocketAngle() - before), 30.f, kDrift) << "the second press jumped";
    g.Move(480);
    g.Frames(2);
    EXPECT_NEAR(Wrap(g.lander->RocketAngle() - before), 10.f, kDrift);
  }
}

// Thrust is read in the physics step: holding lifts the rocket and burns the tank; an empty
// tank gives no thrust and the flame goes out; a release puts the flame out.
TEST(RocketLander, HoldingThrustsUntilTheTankIsEmpty) {
  LanderGame g;
  g.lander->m_fuelSeconds = 0.8f;  // a small tank, emptied before the rocket leaves the sky
  g.lander->Gamescene_Setuplevel(true);
  const float startY = g.RocketAt().y;
  g.Down(360);
  g.Frames(30);
  EXPECT_GT(g.RocketAt().y, startY + 20.f);
  EXPECT_GT(g.rocket().velocity().y, 0.f);
  EXPECT_TRUE(g.lander->thrusting());
  EXPECT_TRUE(g.lander->m_rocketBoost->activeSelf());
  EXPECT_NEAR(g.lander->fuel(), 0.3f, 0.05f);
  g.Frames(30);
  EXPECT_EQ(g.lander->fuel(), 0.f);
  EXPECT_FALSE(g.lander->thrusting());
  EXPECT_FALSE(g.lander->m_rocketBoost->activeSelf());
  g.Up(360);
  g.Frame();
  EXPECT_FALSE(g.lander->m_rocketBoost->activeSelf());
}

// The rocket's speed is not written at the default log level, not even once.
TEST(RocketLander, SpeedStaysOutOfTheDefaultLog) {
  LanderGame g;
  g.Down(360);
  g.Frames(20);
  for (const auto& line : rv::log::Recent(200)) EXPECT_EQ(line.text.rfind("Speed :", 0), std::string::npos);
}

// Landing on the lit pad: softly and upright scores, lights another pad elsewhere and fills
// the tank; too hard, too tilted, the ground or leaving the play area loses the run.
TEST(RocketLander, LandingsAndLosses) {
  struct Case {
    const char* what;
    float vy, angle;
    bool onPad;
    bool scores;
  };
  const Case cases[] = {
      {"soft and upright", -20.f, 0.f, true, true},
      {"soft, leaning 10 back", -20.f, 350.f, true, true},
      {"too hard", -45.f, 0.f, true, false},
      {"too tilted", -20.f, 35.f, true, false},
      {"the ground", -20.f, 0.f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LanderGame g;
    g.Down(360);  // the run starts with the first press
    g.Frame();
    g.Up(360);
    g.Frame();
    ASSERT_EQ(g.game->m_currentScore, 0);
    LandingPads& pads = *g.lander->m_pads;
    const rv::GameObject* target = pads.target();
    const rv::Vec2 top = pads.TargetTop();
    // Just above the pad, or just above the ground at the play area's left edge.
    const rv::Vec2 at = c.onPad ? rv::Vec2{top.x, top.y + 16.f}
                                : rv::Vec2{g.lander->m_playMin.x + 5.f, g.lander->m_playMin.y + 26.f};
    g.Place(at, {0, c.vy}, c.angle);
    g.Frames(12);
    if (c.scores) {
      EXPECT_EQ(g.game->m_currentScore, 1);
      EXPECT_NE(g.game->m_eState, GAME_STATE::RESULTS);
      EXPECT_NE(pads.target(), target);
      EXPECT_STREQ(target->tag().c_str(), LandingPads::kRestTag);
      EXPECT_STREQ(pads.target()->tag().c_str(), LandingPads::kTargetTag);
      EXPECT_GT(std::fabs(pads.TargetTop().x - top.x), pads.m_minHop - 1e-3f);
      EXPECT_EQ(g.lander->fuel(), g.lander->m_fuelSeconds);
    } else {
      EXPECT_EQ(g.game->m_currentScore, 0);
      EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
      EXPECT_TRUE(g.lander->wrecked());
    }
  }
}

TEST(RocketLander, LeavingThePlayAreaLosesTheRun) {
  LanderGame g;
  g.Down(360);
  g.Frame();
  g.Up(360);
  g.Frame();
  g.Place({g.lander->m_playMax.x + 5.f, 300.f}, {0, 0});
  g.Frames(2);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
  // The wreck no longer answers the finger.
  g.Down(360);
  g.Frames(5);
  EXPECT_FALSE(g.lander->thrusting());
}

// Behind the title the rocket is scenery: it waits on its pad, and even a crash there (or a
// flight out of the picture) is no lost run.
TEST(RocketLander, NothingCountsBehindTheTitle) {
  LanderGame g(false);
  g.Frames(120);
  EXPECT_LT(std::fabs(g.rocket().velocity().y), 1.f) << "the rocket should stand on its pad";
  g.Place({g.lander->m_playMin.x + 20.f, 16.f}, {0, -60});
  g.Frames(10);
  g.Place({g.lander->m_playMax.x + 20.f, 300.f}, {0, 0});
  g.Frames(3);
  EXPECT_EQ(g.game->m_eState, GAME_STATE::TITLE_SCREEN);
  EXPECT_EQ(g.lander->GetTotalAttempts(), 0);
}

// The rule itself, as the crowd game will meet it too.
TEST(LRCharacter, JudgesATouchByTagSpeedAndTilt) {
  struct Case {
    const char* tag;
    float vy, angle, maxTilt;
    LRCharacter::Touch expected;
  };
  const Case cases[] = {
      {"Safe", -31.f, 0.f, 180.f, LRCharacter::Touch::Land},
      {"Safe", -31.5f, 0.f, 180.f, LRCharacter::Touch::Crash},
      {"Safe", 5.f, 170.f, 180.f, LRCharacter::Touch::Land},  // no limit: any tilt
      {"Safe", -10.f, 355.f, 20.f, LRCharacter::Touch::Land},
      {"Safe", -10.f, 25.f, 20.f, LRCharacter::Touch::Crash},
      {"Die", 0.f, 0.f, 180.f, LRCharacter::Touch::Crash},
      {"Pad", -80.f, 90.f, 20.f, LRCharacter::Touch::None},
  };
  for (const Case& c : cases) {
    LRCharacter ch;
    ch.m_maxLandingTilt = c.maxTilt;
    EXPECT_EQ(ch.Judge(c.tag, c.vy, c.angle), c.expected) << c.tag << " " << c.vy << " " << c.angle;
  }
}

// Through the physics: the speed judged is the one the rocket met the pad with, not the one
// left after the contact stopped it; −31 lands, −31.5 crashes.
TEST(LRCharacter, JudgesTheSpeedItCameDownWith) {
  for (const float vy : {-31.f, -31.5f}) {
    SCOPED_TRACE(vy);
    LanderGame g;
    g.lander->m_character->m_maxLandingTilt = 180.f;
    const rv::Vec2 top = g.lander->m_pads->TargetTop();
    // Touching the pad at once, so the next step's contact sees exactly this speed.
    const int32_t before = g.game->m_currentScore;
    g.Place({top.x, top.y + 15.f}, {0, vy});
    g.Frames(3);
    EXPECT_EQ(g.game->m_eState == GAME_STATE::RESULTS, vy < -31.f);
    EXPECT_EQ(g.game->m_currentScore, vy < -31.f ? before : before + 1);
  }
}

// The bot flies the lander through the real input path and lands on pad after pad.
TEST(RocketLander, TheBotLands) {
  LanderGame g;
  rv::basketball::LanderBot bot;
  int frames = 0;
  for (; frames < 60 * 40 && g.game->m_currentScore < 3; ++frames) {
    if (g.game->m_eState == GAME_STATE::RESULTS) break;
    bot.BeforeFrame(g.engine, *g.lander, {360, LanderGame::kPlayY});
    g.Frame();
  }
  EXPECT_NE(g.game->m_eState, GAME_STATE::RESULTS) << "crashed after " << frames << " frames";
  EXPECT_GE(g.game->m_currentScore, 3) << "landed " << g.game->m_currentScore << " times in " << frames << " frames";
}
