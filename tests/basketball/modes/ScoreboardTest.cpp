/*
 * Checks how the end-of-run board turns counts into a grade and into label text. The grade cases
 * call a static function with plain numbers, while the label case builds a panel by hand in a bare
 * engine, because the board writes to text objects that its owner must hook up before Initialize.
 */
#include <gtest/gtest.h>

#include "basketball/modes/Scoreboard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

TEST(Scoreboard, GradeIsTheFirstBandThePercentageExceeds) {
  struct Case {
    int made, taken;
    const char* grade;
  };
  const Case cases[] = {
      {5, 5, "S+"},   {4, 5, "S"},    // exactly 80 is not above 80
      {3, 4, "S-"},   {7, 10, "A+"},  // 75 and 70: the band below
      {13, 20, "A"},  {12, 20, "A-"}, {21, 40, "B+"}, {19, 40, "B"},
      {9, 20, "C+"},  // 45: the B band has no minus grade
      {8, 20, "C"},   {7, 20, "C-"},  {6, 20, "D+"},  {5, 20, "D"},   {4, 20, "D-"},
      {3, 20, "F+"},  {2, 20, "F"},   {1, 20, "F-"},  {0, 5, "F-"},
      {3, 0, "S+"},   {0, 0, "F-"},   // nothing taken: infinite or undefined
  };
  // With none taken, 3/0 is infinite and lands in the top band, while 0/0 is not a number, exceeds
  // no band and ends at the last grade.
  for (const Case& c : cases)
    EXPECT_EQ(Scoreboard::GetPlayerGrade(c.made, c.taken), c.grade) << c.made << "/" << c.taken;
}

TEST(Scoreboard, InitializeWritesTheShotsAndAverageLines) {
  rv::Engine engine;
  rv::GameObject* panel = engine.CreateObject("Scoreboard");
  auto* board = panel->AddComponent<Scoreboard>();
  auto text = [&](const char* name) { return engine.CreateObject(name, panel)->AddComponent<rv::Text>(); };
  board->m_textTotalShots = text("Shots");
  board->m_textAverageScore = text("Average");
  board->m_textPerfectStreak = text("Streak");
  // Filled beforehand so that a write by Initialize would show; this label has to keep its text.
  board->m_textPerfectStreak->text = "as authored";
  board->Initialize(7, 10, 4, 1);
  EXPECT_EQ(board->m_textTotalShots->text, "SHOTS MADE:\n7/10");
  EXPECT_EQ(board->m_textAverageScore->text, "AVERAGE SCORE:\n1");
  EXPECT_EQ(board->m_textPerfectStreak->text, "as authored");
}

}  // namespace
