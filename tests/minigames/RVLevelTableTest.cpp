/*
 * Checks how the text of the battery's level table becomes levels, from the smallest piece up.
 * Splitting into fields and reading a single cell are tested alone, then Parse, which returns
 * either levels or one error naming the place. Most tests hand Parse text built in memory and a
 * made-up file name; the last one feeds it the shipped table and judges the difficulty of the
 * levels. The tests share only the constant header and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "minigames/battery/RVLevelTable.h"
#include "tests/support/RunBinary.h"

namespace {

// Eight cells and a CR LF break, as Parse demands of a row. The header is row 1 in error messages,
// so the first level is row 2.
constexpr const char* kHeader = "level,name,target,range,speed,max,type,note\r\n";

// CR and LF each become a field marked as a line break, which is why a full row of eight cells
// yields ten fields.
TEST(RVLevelTable, AFlatSequenceOfFieldsTenPerRow) {
  const auto f = RVLevelTable::SplitFields("a,\"b,c\",,d\r\n");
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(f[0].text, "a");
  EXPECT_EQ(f[1].text, "\"b,c\"");  // a quoted text is one field, commas and all
  EXPECT_EQ(f[2].text, "");
  EXPECT_EQ(f[3].text, "d");
  EXPECT_TRUE(f[4].lineBreak && f[4].text == "\r");
  EXPECT_TRUE(f[5].lineBreak && f[5].text == "\n");
  EXPECT_EQ(RVLevelTable::SplitFields(std::string("1,2,3,4,5,6,7,8\r\n")).size(), 10u);
}

TEST(RVLevelTable, ReadsTheFourColumnsOfEveryRow) {
  // The second row has commas inside quoted cells before and after the numbers. Were they taken as
  // separators, the target would no longer be in column 2.
  const std::string text = std::string(kHeader) + "1,one,50,5,3,100,0,x\r\n2,\"two, quoted\",17,0,1,37,1,\"a, b\"\r\n";
  const auto r = RVLevelTable::Parse(text, "t.csv");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.levels.size(), 2u);
  EXPECT_EQ(r.levels[0].target, 50);
  EXPECT_EQ(r.levels[0].range, 5);
  EXPECT_FLOAT_EQ(r.levels[0].speed, 3.f);
  EXPECT_EQ(r.levels[0].max, 100);
  EXPECT_EQ(r.levels[1].target, 17);
  EXPECT_EQ(r.levels[1].range, 0);
  EXPECT_FLOAT_EQ(r.levels[1].speed, 1.f);
  EXPECT_EQ(r.levels[1].max, 37);
  EXPECT_EQ(r.levels[1].type, 0);  // column 6 is not read
}

// A final line break once gave the last level twice.
TEST(RVLevelTable, TheLastLineCountsOnceWithOrWithoutItsLineBreak) {
  const std::string body = std::string(kHeader) + "1,a,50,5,3,100,0,x\r\n2,b,20,4,2,60,0,y";
  // The same two levels end without a break, with one, and with an extra blank line. None of these
  // may add a level or raise an error.
  for (const std::string& text : {body, body + "\r\n", body + "\r\n\r\n"}) {
    const auto r = RVLevelTable::Parse(text, "t.csv");
    ASSERT_EQ(r.error, "") << text;
    ASSERT_EQ(r.levels.size(), 2u) << text;
    EXPECT_EQ(r.levels[1].target, 20);
    EXPECT_EQ(r.levels[1].max, 60);
  }
}

TEST(RVLevelTable, AnUnreadableTableNamesFileRowAndColumn) {
  const std::string row = "1,a,50,5,3,100,0,x\r\n";
  // Each text breaks one rule, and the column is the zero-based place where reading stopped. After
  // cells 0-7 the CR is due at 8 and the LF at 9, so a lone LF is reported at 8 and a missing LF
  // at 9. A number too big for 32 bits is refused, not wrapped. The last row has target 0 so that
  // it fits 0-0 and only the maximum is at fault.
  struct Case {
    std::string text;
    std::string want;
  } cases[] = {
      {"", "t.csv: row 1, column 0: the table is empty"},
      {kHeader, "t.csv: row 2, column 0: no level rows"},
      {std::string(kHeader) + row + "2,b,50,5,3,100,0\r\n", "t.csv: row 3, column 7: the row ends after 7 cells"},
      {std::string(kHeader) + row + "2,b,5x,5,3,100,0,x\r\n", "t.csv: row 3, column 2: '5x' is not a whole number"},
      {std::string(kHeader) + "1,a,50,5,3,\"100\",0,x\r\n", "t.csv: row 2, column 5: '\"100\"' is not a whole number"},
      {std::string(kHeader) + "1,a,50,,3,100,0,x\r\n", "t.csv: row 2, column 3: '' is not a whole number"},
      {std::string(kHeader) + "1,a,50,5,3,100,0,x,extra\r\n", "t.csv: row 2, column 8: more than 8 cells"},
      {"level,name,target,range,speed,max,type,note\n1,a,50,5,3,100,0,x\n", "t.csv: row 1, column 8: the row ends with LF alone"},
      {std::string(kHeader) + "1,a,50,5,3,100,0,x\r", "t.csv: row 2, column 9: the last row ends with CR alone"},
      {std::string(kHeader) + "1,a,50,5,3", "t.csv: row 2, column 5: the row ends after 5 cells"},
      {std::string(kHeader) + "1,a,50,5,3,99999999999,0,x\r\n", "t.csv: row 2, column 5: '99999999999' is not a whole number"},
      {std::string(kHeader) + "1,a,120,5,3,100,0,x\r\n", "t.csv: row 2, column 2: target 120 lies outside 0-100"},
      {std::string(kHeader) + "1,a,50,5,0,100,0,x\r\n", "t.csv: row 2, column 4: speed 0 s is below 1"},
      {std::string(kHeader) + "1,a,0,5,3,0,0,x\r\n", "t.csv: row 2, column 5: max 0 is below 1"},
  };
  for (const Case& c : cases) {
    const auto r = RVLevelTable::Parse(c.text, "t.csv");
    EXPECT_TRUE(r.levels.empty()) << c.want;
    // `want` need only be the start of the message, so wording may follow it. A failed parse also
    // returns no levels, not even the good rows before the bad one.
    EXPECT_EQ(r.error.rfind(c.want, 0), 0u) << "got: " << r.error;
  }
}

TEST(RVLevelTable, CellsAreWholeNumbers) {
  EXPECT_EQ(RVLevelTable::ParseCell(" 42 "), 42);
  EXPECT_EQ(RVLevelTable::ParseCell("-3"), -3);
  EXPECT_EQ(RVLevelTable::ParseCell("+7"), 7);
  // The whole cell must be a number: "4.5" may not pass as 4, nor "0x10" as 0. Quotes are kept by
  // the splitter, so a quoted number fails as well.
  for (const char* bad : {"", " ", "4.5", "1e3", "0x10", "--1", "\"5\""}) EXPECT_FALSE(RVLevelTable::ParseCell(bad)) << bad;
}

// The shipped table: enough levels, each winnable at 60 frames a second, and a curve from
// wide windows on slow gauges to exact or one-frame windows on fast ones.
TEST(RVLevelTable, TheShippedLevelsArePlayableAndGetHarder) {
  const auto file = std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources/battery_levels.csv";
  const auto r = RVLevelTable::Parse(rv::testing::ReadFile(file.string()), "battery_levels.csv");
  ASSERT_EQ(r.error, "");
  // Besides asking for enough content, this keeps the first ten and last ten levels compared below
  // from overlapping or running off the table.
  ASSERT_GE(r.levels.size(), 60u);
  // Gives the number of frames the rising gauge spends inside the winning window. Speed is the
  // fill time in seconds, so a larger one is slower. With range 5, speed 3 and max 100 the gauge
  // gains 100 / 180 = 0.56 a frame, and the 11 winning values last 19.8 frames.
  auto framesOfWindow = [](const RVLevelData& l) {
    const double step = l.max / (60.0 * l.speed);  // gauge value per frame
    return (2 * std::max(l.range, 0) + 1) / step;
  };
  int exact = 0, oddMax = 0;
  for (size_t i = 0; i < r.levels.size(); ++i) {
    const RVLevelData& l = r.levels[i];
    // Under one frame the gauge could step right over the window between two frames, and no timing
    // would hit it.
    EXPECT_GE(framesOfWindow(l), 1.0) << "level " << i + 1 << " cannot always be hit";
    // A target the full gauge reaches would be won by holding on.
    EXPECT_LT(l.target + std::max(l.range, 0), l.max) << "level " << i + 1;
    exact += l.range <= 0;
    oddMax += l.max != 100;
  }
  double early = 0, late = 0, earlySpeed = 0, lateSpeed = 0;
  const size_t n = r.levels.size();
  for (size_t i = 0; i < 10; ++i) {
    early += framesOfWindow(r.levels[i]);
    late += framesOfWindow(r.levels[n - 1 - i]);
    earlySpeed += r.levels[i].speed;
    lateSpeed += r.levels[n - 1 - i].speed;
  }
  // Both sums cover ten levels, so comparing them compares averages. Speeds are seconds to fill,
  // so the early sum must be the larger one.
  EXPECT_GT(early, 10 * late);
  EXPECT_GT(earlySpeed, 2 * lateSpeed);
  EXPECT_GE(exact, 10);
  EXPECT_GE(oddMax, 20);
}

}  // namespace
