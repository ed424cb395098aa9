/*
 * Checks the two modes that lay out their shots from tables: the endless one, which draws rows
 * from difficulty bands, and the level one, which maps a stored level number to a row. Each test
 * starts a full headless game through ModeGame, takes the current mode from it by type and then
 * drives LoadLevel or SetupLevel directly. Where the table's content matters, a temporary folder
 * with a small level_data.csv replaces the shipped resources. Score, pattern and stored level are
 * set by hand before a load, since the load reads them to choose its row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "basketball/BoardManager.h"
#include "basketball/modes/FDShootOut.h"
#include "basketball/modes/FDShooterMode.h"
#include "basketball/modes/FDZaviraBasket.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/basketball/modes/ModeGame.h"
#include "tests/support/RunBinary.h"

namespace {

using modetest::ModeGame;

// Rows written under this header are matched to it by position, so a short row such as "50,-40,0"
// leaves Gravity and the columns after it without a value.
constexpr const char* kLevelHeader = "BoardY,BallX,Camera,Gravity,Sensitivity,Angle,RotateX,MovementSpeed,IsMoving,Boardless\n";

// ---- the endless table mode ----------------------------------------------------------------

std::string Band(int32_t row) {
  // Both ends of a range belong to the band, and the first range that holds the row wins.
  for (const char* b : {"TUTS", "EASY", "MED", "HARD"}) {
    auto r = FDShooterMode::RowsOfBand(b);
    if (row >= r.first && row <= r.last) return b;
  }
  return "none";
}

TEST(FDShooterMode, StartPatternBandsThenAPatternChosenByTheScore) {
  struct Case {
    int score;
    const char* pattern;  // after the eighth row
  };
  const Case cases[] = {{0, "start"}, {6, "start"}, {7, "med"}, {13, "med"}, {14, "hard"}, {20, "hard"}, {21, "same"}};
  ModeGame g(2);
  auto* m = g.As<FDShooterMode>();
  ASSERT_NE(m, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // Above 20 the pattern in use stays, whatever it is. Starting that case from the hard list
    // makes a wrong switch to another list visible.
    const std::vector<std::string> before = c.score > 20 ? m->m_listOfHardPattern : m->m_listOfStartPattern;
    m->m_listOfCurPattern = before;
    m->m_curPatternIdx = 0;
    g.game->m_currentScore = c.score;
    std::vector<std::string> bands;
    bands.reserve(8);
    // Eight loads use up one pattern. The eighth also picks the next list and sets the index back
    // to 0, so both are checked only after this loop.
    for (int i = 0; i < 8; ++i) bands.push_back(Band(m->LoadLevel()));
    if (c.score <= 20) {
      EXPECT_EQ(bands, (std::vector<std::string>{"TUTS", "TUTS", "TUTS", "EASY", "MED", "EASY", "MED", "MED"}));
    }
    EXPECT_EQ(m->m_curPatternIdx, 0);
    const std::string p = c.pattern;
    const std::vector<std::string>& want = p == "start" ? m->m_listOfStartPattern
                                           : p == "med" ? m->m_listOfMedPattern
                                           : p == "hard" ? m->m_listOfHardPattern
                                                         : before;
    EXPECT_EQ(m->m_listOfCurPattern, want);
  }
}

TEST(FDShooterMode, BandsDrawEveryRowAndChokePlaysRowZero) {
  ModeGame g(2);
  auto* m = g.As<FDShooterMode>();
  // One counter per table row. The 400 loads below give each of the four bands 100 draws, enough
  // for a row that can be drawn to be almost certain to turn up.
  std::vector<int> seen(45, 0);
  for (int i = 0; i < 400; ++i) {
    m->m_listOfCurPattern = {"TUTS", "EASY", "MED", "HARD", "TUTS", "EASY", "MED", "HARD"};
    // Setting the index to 0..3 before each load keeps it away from the end of the eight entries,
    // where the list would be replaced according to the score.
    m->m_curPatternIdx = i % 4;
    ++seen[static_cast<size_t>(m->LoadLevel())];
  }
  for (int row = 0; row < 45; ++row) {
    // Rows 6, 15 and 30 must not come up at all, while the table's last row, 44, must.
    const bool drawn = row != 6 && row != 15 && row != 30;
    EXPECT_EQ(seen[static_cast<size_t>(row)] > 0, drawn) << "row " << row;
  }
  m->m_listOfCurPattern = m->m_listOfHardPattern;
  for (int i = 0; i < 5; ++i) {
    // Set again each time because a load moves the index on. Five repeats tell a fixed row 0 from
    // a lucky draw.
    m->m_curPatternIdx = 4;  // "CHOKE"
    EXPECT_EQ(m->LoadLevel(), 0);
  }
}

TEST(FDShooterMode, ArrowAndForceFollowSensitivityAndAngle) {
  ModeGame g(2);
  auto* m = g.As<FDShooterMode>();
  auto arrowColour = [m] { return m->m_objArrowChild->GetComponent<rv::ColorTarget>()->GetColor(); };
  struct Case {
    float sensitivity;
    rv::Color colour;
  };
  const Case cases[] = {{0.5f, AimedShotMode::kArrowSlow}, {1.f, AimedShotMode::kArrowNormal}, {2.f, AimedShotMode::kArrowFast}};
  for (const Case& c : cases) {
    m->SetArrowSensitivityIndicator(c.sensitivity);
    EXPECT_EQ(arrowColour(), c.colour) << c.sensitivity;
  }
  m->SetArrowSensitivityIndicator(1.f);
  m->SetArrowAngle("Low Angle");
  EXPECT_EQ(m->ForceFor(0.5f), (rv::Vec2{45000.f, 72000.f}));
  // Euler angles read back as 0 to 360, so a turn of -55 degrees shows as 305.
  EXPECT_FLOAT_EQ(m->m_objArrowParent->transform().localEulerAngles().z, 360.f - 55.f);
  m->SetArrowSensitivityIndicator(2.f);
  // Sensitivity scales both parts of the force: going from 1 to 2 doubles 45000 to 90000 and 72000
  // to 144000.
  EXPECT_EQ(m->ForceFor(0.5f), (rv::Vec2{90000.f, 144000.f}));
  m->SetArrowAngle("Sideways");  // not in the table: nothing changes
  EXPECT_EQ(m->m_currentShotStrength, (rv::Vec2{2.f, 0.9f}));
}

// ---- the level mode ------------------------------------------------------------------------

TEST(FDZaviraBasket, LevelsAbove200ReplayTheListedRows) {
  ModeGame g(0);
  auto* m = g.As<FDZaviraBasket>();
  ASSERT_EQ(m->m_listOfRandomLevels.size(), 50u);
  struct Case {
    int level;
    int row;
  };
  // Up to 200 a level plays row level - 1. Above that the remainder by 50 picks the list entry:
  // 201 gives 1, 250 gives 0 and 299 gives 49.
  const Case cases[] = {{1, 0}, {200, 199}, {201, m->m_listOfRandomLevels[1]}, {250, m->m_listOfRandomLevels[0]},
                        {299, m->m_listOfRandomLevels[49]}};
  for (const Case& c : cases) EXPECT_EQ(m->RowOfLevel(c.level), c.row) << c.level;

  // Level 201 plays row list[1]: the hoop stands at that row's height.
  g.engine.prefs().SetInt(m->ScoreKey(), 201);
  // The level comes from the stored score, so the preference has to be written before this call.
  g.game->SetupLevel();
  const float boardY = m->m_data[static_cast<size_t>(m->m_listOfRandomLevels[1])].at("BoardY").AsFloat().value();
  EXPECT_FLOAT_EQ(BoardManager::Instance()->transform().localPosition().y, boardY);
  // Shot lines count levels from 1, so a replayed row is reported as row + 1 and shares the hold
  // window of the level that first used it.
  EXPECT_EQ(rv::basketball::CurrentShotLine(*g.game)->level, m->m_listOfRandomLevels[1] + 1);
}

TEST(FDZaviraBasket, GravityOfALevelStaysForTheOtherModes) {
  rv::testing::TempDir dir;
  // Gravity 98 differs from the 100 in the other tables here, so the checks below can tell that it
  // came from this row. The table holds a positive number; the physics world gets it as a negative
  // y.
  rv::testing::WriteFile(dir / "level_data.csv", std::string(kLevelHeader) + "50,-40,0,98,1,Normal,0,0,,FALSE\n");
  ModeGame g(0, {}, dir.path);
  EXPECT_EQ(g.engine.physics().gravity(), (rv::Vec2{0, -98.f}));
  g.game->ChangeMode(false);  // to the shoot-out, which sets no gravity
  ASSERT_NE(g.As<FDShootOut>(), nullptr);
  // Half a second in the new mode, time enough for a gravity of its own to show.
  g.Frames(30);
  EXPECT_EQ(g.engine.physics().gravity(), (rv::Vec2{0, -98.f}));
}

// A broken table is reported with table, row and column, and the level keeps the layout it had.
TEST(FDZaviraBasket, BrokenTablesAreReportedAndTheLayoutStays) {
  struct Case {
    const char* name;
    std::string table;  // "" = no file at all
    int level;
    std::string message;
  };
  // Level n reads row n - 1, counted from 0 after the header, which is why level 3 complains about
  // row 2.
  const Case cases[] = {
      {"missing table", "", 1, "level table 'level_data' not found"},
      {"missing row", std::string(kLevelHeader) + "50,-40,0,100,1,Normal,0,0,,FALSE\n", 3,
       "level_data: no row 2 (the table has 1 rows)"},
      {"unparsable value", std::string(kLevelHeader) + "50,-40,0,heavy,1,Normal,0,0,,FALSE\n", 1,
       "level_data: row 0, column \"Gravity\": \"heavy\" is not a number"},
      {"missing value", std::string(kLevelHeader) + "50,-40,0\n", 1, "level_data: row 0, column \"Gravity\": no value"},
      {"camera out of range", std::string(kLevelHeader) + "50,-40,7,100,1,Normal,0,0,,FALSE\n", 1,
       "level_data: row 0, column \"Camera\": 7 is not one of the 3 camera settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rv::testing::TempDir dir;
    if (!c.table.empty()) rv::testing::WriteFile(dir / "level_data.csv", c.table);
    // The preference hook runs before the scene loads, so the game already starts on the case's
    // level.
    ModeGame g(0, [&](rv::PrefStore& p) { p.SetInt("Score_LEVELS", c.level); }, dir.path);
    auto* m = g.As<FDZaviraBasket>();
    // Loading once more by hand exposes the result, which the set-up inside ModeGame does not hand
    // out.
    EXPECT_FALSE(m->LoadLevel());
    bool logged = false;
    for (const auto& l : rv::log::Recent(200)) logged = logged || l.text.find(c.message) != std::string::npos;
    EXPECT_TRUE(logged) << c.message;
    // The level was not laid out: the set-up's scale stays (a level sets 100).
    EXPECT_FLOAT_EQ(BoardManager::Instance()->transform().localScale().x, FDZaviraBasket::kSetupScale);
    // The game goes on: a ball is held and can be thrown.
    SBBall* b = g.Throw(40);
    EXPECT_NE(b, nullptr);
    g.Frames(120);
  }
}

}  // namespace
