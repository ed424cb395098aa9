/*
 * Checks the path from CSV text to typed level settings. Text is split into lines and then fields,
 * each field is cleaned and becomes an int, a float or text, and a row maps header names to those
 * values. LevelRow and ShooterRow then read one such row into a struct, or fail with a message
 * naming table, row and column. The two splitters are also compared with the regular expressions
 * that define them, on fixed and on generated input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "basketball/modes/CSVReaderPlus.h"
#include "basketball/modes/LevelRows.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "tests/support/RunBinary.h"

namespace {

using Rows = CSVReaderPlus::Rows;

// What splitting at a pattern gives, as the table format defines it: the pieces between
// matches, empty ones at either end included.
std::vector<std::string> RegexSplit(const std::string& s, const std::regex& re) {
  std::vector<std::string> out;
  // Where the current piece begins, which is the end of the previous match.
  size_t start = 0;
  for (std::sregex_iterator it(s.begin(), s.end(), re), end; it != end; ++it) {
    out.push_back(s.substr(start, it->position() - start));
    start = it->position() + it->length();
  }
  // The tail is added even when empty, so "a," split at commas gives "a" and "", and a text
  // without a match gives one piece.
  out.push_back(s.substr(start));
  return out;
}

// Copies each piece into its own std::string, so that a splitter's result can be compared with a
// plain vector of strings.
template <class V>
std::vector<std::string> Strings(const V& views) {
  return std::vector<std::string>(views.begin(), views.end());
}

TEST(CSVReaderPlus, LineEndingsGiveTheSameRows) {
  const char* texts[] = {
      "A,B\n1,x\n2,y\n",
      "A,B\r\n1,x\r\n2,y\r\n",
      "A,B\r1,x\r2,y\r",
      "A,B\n\r1,x\n\r2,y",
      "A,B\n1,x\n\n\n2,y\n\n",  // blank lines add no row
  };
  for (const char* text : texts) {
    // PrintToString shows \r and \n as escapes, so a failure tells the variants apart.
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    Rows rows = CSVReaderPlus::Parse(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("A"), CsvValue(1));
    EXPECT_EQ(rows[0].at("B"), CsvValue(std::string("x")));
    EXPECT_EQ(rows[1].at("A"), CsvValue(2));
    EXPECT_EQ(rows[1].at("B"), CsvValue(std::string("y")));
  }
}

TEST(CSVReaderPlus, CrLfIsOneBreakButLfLfIsTwo) {
  EXPECT_EQ(Strings(CSVReaderPlus::SplitLines("a\r\nb")), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Strings(CSVReaderPlus::SplitLines("a\n\nb")), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Strings(CSVReaderPlus::SplitLines("a\r\n\r\nb")), (std::vector<std::string>{"a", "", "b"}));
  // Three break characters make two breaks, leaving one empty line between the letters.
  EXPECT_EQ(Strings(CSVReaderPlus::SplitLines("a\n\r\nb")), (std::vector<std::string>{"a", "", "b"}));
  // Empty text is one empty line, not zero lines; Parse still gives no rows for it.
  EXPECT_EQ(Strings(CSVReaderPlus::SplitLines("")), (std::vector<std::string>{""}));
}

TEST(CSVReaderPlus, QuotedCommasStayInOneField) {
  Rows rows = CSVReaderPlus::Parse("Name,Value,Note\n\"Smith, J\",\"1,5\",plain\n");
  // Splitting at the quoted commas too would give five fields, and "Value" would receive the tail
  // of the name.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("Name"), CsvValue(std::string("Smith, J")));
  // The quotes go, the comma stays, so this is text and not a number.
  EXPECT_EQ(rows[0].at("Value"), CsvValue(std::string("1,5")));
  EXPECT_EQ(rows[0].at("Note"), CsvValue(std::string("plain")));
}

TEST(CSVReaderPlus, ValuesAreCleanedAndTyped) {
  struct Case {
    const char* field;
    CsvValue expected;
  };
  // Cleaning comes before typing, so a quoted 12 is still an int. Whole numbers within int32
  // become ints, other decimal numbers that fit a float become floats, and the rest stays text,
  // including hex, inf and nan.
  const Case cases[] = {
      {"12", CsvValue(12)},
      {"-7", CsvValue(-7)},
      {"+4", CsvValue(4)},
      {" 9 ", CsvValue(9)},
      {"2147483647", CsvValue(2147483647)},
      {"2147483648", CsvValue(2147483648.f)},  // past int32: a float
      {"0.75", CsvValue(0.75f)},
      {"-1.5", CsvValue(-1.5f)},
      {".5", CsvValue(0.5f)},
      {"3.", CsvValue(3.f)},
      {"1e3", CsvValue(1000.f)},
      {"2.5E-1", CsvValue(0.25f)},
      {"\"12\"", CsvValue(12)},
      {"\"\"\"High Angle\"\"\"", CsvValue(std::string("High Angle"))},
      {"\"\\Low Angle\\\"", CsvValue(std::string("Low Angle"))},  // backslashes before the quotes
      {"a\\b", CsvValue(std::string("ab"))},
      {"TRUE", CsvValue(std::string("TRUE"))},
      {"1.5.2", CsvValue(std::string("1.5.2"))},
      {"1,5", CsvValue(1)},  // unquoted: the comma splits, "5" is dropped past the last column
      {"inf", CsvValue(std::string("inf"))},
      {"nan", CsvValue(std::string("nan"))},
      {"0x10", CsvValue(std::string("0x10"))},
      {"1e", CsvValue(std::string("1e"))},
      {"-", CsvValue(std::string("-"))},
      {"1e99", CsvValue(std::string("1e99"))},  // out of float range: text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The "x" keeps the first field filled, since a row with an empty first field is skipped. The
    // tested field goes in the last column, where anything split off it has no header and is
    // dropped.
    Rows rows = CSVReaderPlus::Parse(std::string("K,End\n") + "x," + c.field + "\n");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0].count("End"));
    EXPECT_EQ(rows[0].at("End"), c.expected);
  }
}

TEST(CSVReaderPlus, ShortLongAndSkippedRows) {
  Rows rows = CSVReaderPlus::Parse(
      "A,B,C\n"
      "1\n"              // short: only A
      "1,2,3,4,5\n"      // long: the extras are dropped
      ",2,3\n"           // first field empty: skipped
      "\"\",2,3\n"       // first raw field is a pair of quotes, not empty: kept
      "1,2,\n");         // a trailing comma gives C an empty text
  // Five data lines give four rows. The skipped line takes no index, so rows[2] is the line
  // starting with a pair of quotes.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].size(), 1u);
  // A column the line never reaches is absent from the row, unlike the empty text a trailing comma
  // gives.
  EXPECT_EQ(rows[0].count("B"), 0u);
  EXPECT_EQ(rows[1].size(), 3u);
  EXPECT_EQ(rows[1].at("C"), CsvValue(3));
  EXPECT_EQ(rows[2].at("A"), CsvValue(std::string("")));
  EXPECT_EQ(rows[3].at("C"), CsvValue(std::string("")));
}

TEST(CSVReaderPlus, HeaderEdgeCases) {
  EXPECT_TRUE(CSVReaderPlus::Parse("").empty());
  EXPECT_TRUE(CSVReaderPlus::Parse("A,B").empty());
  EXPECT_TRUE(CSVReaderPlus::Parse("A,B\n").empty());
  // Names are used as written; a repeated one keeps the later value.
  Rows rows = CSVReaderPlus::Parse("\"Q\",A,A\n1,2,3\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("\"Q\""), CsvValue(1));
  EXPECT_EQ(rows[0].at("A"), CsvValue(3));
  EXPECT_EQ(rows[0].count("Q"), 0u);
}

// The linear scans must split exactly where the two patterns do.
TEST(CSVReaderPlus, ScansAgreeWithThePatterns) {
  const std::regex fieldRe(CSVReaderPlus::SPLIT_RE);
  const std::regex lineRe(CSVReaderPlus::LINE_SPLIT_RE);
  const std::vector<std::string> fixed = {
      "", ",", ",,", "\"", "\",\"", "a,\"b,c\",d", "\"a\"\"b\",c", "a,\"b", "\"a,b", "x\",\"y,z",
      "\"\"\",\"\"\",\"", " , \" , \" , ",
  };
  for (const std::string& line : fixed) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Strings(CSVReaderPlus::SplitFields(line)), RegexSplit(line, fieldRe));
  }
  // The fixed seed gives the same 3000 pairs of strings on each run, so a failure can be repeated.
  std::mt19937 gen(7);
  // So small a set makes commas, quotes and backslashes meet often, in balanced and unbalanced
  // runs, within at most 23 characters.
  const char fieldChars[] = {'a', ',', '"', '\\', ' '};
  const char lineChars[] = {'a', '\r', '\n', ','};
  for (int n = 0; n < 3000; ++n) {
    std::string s;
    const int len = static_cast<int>(gen() % 24);
    for (int i = 0; i < len; ++i) s.push_back(fieldChars[gen() % 5]);
    // ASSERT stops at the first mismatch and prints the string that caused it.
    ASSERT_EQ(Strings(CSVReaderPlus::SplitFields(s)), RegexSplit(s, fieldRe)) << s;
    std::string t;
    for (int i = 0; i < len; ++i) t.push_back(lineChars[gen() % 4]);
    ASSERT_EQ(Strings(CSVReaderPlus::SplitLines(t)), RegexSplit(t, lineRe)) << ::testing::PrintToString(t);
  }
}

TEST(CSVReaderPlus, LongLinesDoNotOverflow) {
  std::string line(200000, 'a');
  // The loop starts at 0, so the line opens with a comma, and a lone quote follows at index 5. One
  // row is expected, so that first comma must not split: an empty first field would make Parse
  // skip the row.
  for (size_t i = 0; i < line.size(); i += 10) line[i] = ',';
  line[5] = '"';
  Rows rows = CSVReaderPlus::Parse("A,B\n" + line + "\n");
  ASSERT_EQ(rows.size(), 1u);  // its first field is empty only when the line starts with a comma
}

TEST(CSVReaderPlus, ReadsResourcesAndReportsMissingOnes) {
  rv::testing::TempDir dir;
  rv::testing::WriteFile(dir / "tiny.csv", "A\n5\n");
  rv::Engine engine;
  // Read takes only a table name, so the engine must exist and its roots must be set before the
  // call. The name is given without the .csv extension.
  engine.resources().SetRoots({dir.path});
  Rows rows = CSVReaderPlus::Read("tiny");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("A"), CsvValue(5));
  // A missing table gives empty rows, the same result as a table with only a header.
  EXPECT_TRUE(CSVReaderPlus::Read("missing_table").empty());
}

TEST(LevelRows, ProblemsNameTableRowAndColumn) {
  Rows rows = CSVReaderPlus::Parse(
      "BoardY,BallX,Camera,Gravity,Sensitivity,Angle,RotateX,MovementSpeed,IsMoving,Boardless\n"
      "20,-300,0,981,1,Normal,0,2,X,TRUE\n"
      "20,-300,0.5,981,1,Normal,0,2,X,FALSE\n"
      "20,-300,0,heavy,1,Normal,0,2,X,FALSE\n"
      "20,-300,0\n");
  std::string error;
  auto good = LevelRow::Read(rows, 0, &error);
  ASSERT_TRUE(good) << error;
  EXPECT_EQ(good->BallX, -300.f);
  EXPECT_EQ(good->Gravity, 981.f);
  EXPECT_EQ(good->IsMoving, "X");
  EXPECT_TRUE(good->Boardless);

  struct Case {
    size_t row;
    const char* message;
  };
  // Row numbers count from 0 and leave out the header. The short row 3 stops after Camera, so
  // Gravity is the first column reported as having no value.
  const Case cases[] = {
      {1, "level_data: row 1, column \"Camera\": \"0.5\" is not a whole number"},
      {2, "level_data: row 2, column \"Gravity\": \"heavy\" is not a number"},
      {3, "level_data: row 3, column \"Gravity\": no value"},
      {9, "level_data: no row 9 (the table has 4 rows)"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a message left by the one before cannot satisfy the comparison.
    error.clear();
    EXPECT_FALSE(LevelRow::Read(rows, c.row, &error));
    EXPECT_EQ(error, c.message);
  }
  // An integral float is a whole number; the text of a number is read back as it was written.
  Rows shooter = CSVReaderPlus::Parse("BoardY,BallX,BoardSize,Sensitivity,MovementSpeed\n1.5,2,110.0,0.75,3\n");
  auto s = ShooterRow::Read(shooter, 0, &error);
  ASSERT_TRUE(s) << error;
  // "110.0" parses as a float but has no fraction, so it is accepted for a whole-number column.
  EXPECT_EQ(s->BoardSize, 110);
  EXPECT_EQ(s->Sensitivity, 0.75f);
  // This table has no Angle or Boardless column. Both fall back to defaults, an empty text and
  // false, while a missing Gravity is an error.
  EXPECT_EQ(s->Angle, "");
  EXPECT_FALSE(s->Boardless);
}

}  // namespace

namespace {

// A value no court can hold is refused with its table, row and column, like a text.
TEST(LevelRows, ImpossibleValuesAreRefusedByColumn) {
  using Rows = CSVReaderPlus::Rows;
  // Row 0 is valid, and each later row changes just one of its values, so the message can only
  // come from that column. The shooter table below is built the same way.
  const Rows level = CSVReaderPlus::Parse(
      "BoardY,BallX,Camera,Gravity,Sensitivity,Angle,RotateX,MovementSpeed,IsMoving,Boardless\n"
      "50,-40,0,100,1,Normal,0,0,,FALSE\n"
      "50,-40,0,-1e30,1,Normal,0,0,,FALSE\n"
      "50,-40,0,100,1,Normal,0,-2,,FALSE\n"
      "50,-40,0,100,0,Normal,0,0,,FALSE\n"
      "50,-40,0,100,1,Normal,720,0,,FALSE\n"
      "1e39,-40,0,100,1,Normal,0,0,,FALSE\n"
      "50,nan,0,100,1,Normal,0,0,,FALSE\n");
  const Rows shooter = CSVReaderPlus::Parse(
      "BoardY,BallX,BoardSize,Sensitivity,Angle,MovementSpeed,IsMoving,Boardless\n"
      "33,-10,125,1,Normal,0,,FALSE\n"
      "33,-10,-125,1,Normal,0,,FALSE\n"
      "33,9000,125,1,Normal,0,,FALSE\n");
  std::string error;
  // The unchanged rows must pass first; otherwise a refusal further down could be due to a value
  // the rows share.
  ASSERT_TRUE(LevelRow::Read(level, 0, &error)) << error;
  ASSERT_TRUE(ShooterRow::Read(shooter, 0, &error)) << error;
  struct Case {
    bool shooterTable;
    size_t row;
    const char* message;
  };
  // Two kinds of refusal: -1e30 fits a float and fails the range check, while 1e39 is too large
  // for a float, stays text and is reported as not a number. The text "nan" takes that second path
  // too.
  const Case cases[] = {
      {false, 1, "level_data: row 1, column \"Gravity\": -1e+30 is out of range (1 to 1000)"},
      {false, 2, "level_data: row 2, column \"MovementSpeed\": -2 is out of range (0 to 60)"},
      {false, 3, "level_data: row 3, column \"Sensitivity\": 0 is out of range (0.1 to 10)"},
      {false, 4, "level_data: row 4, column \"RotateX\": 720 is out of range (-90 to 90)"},
      {false, 5, "level_data: row 5, column \"BoardY\": \"1e39\" is not a number"},
      {false, 6, "level_data: row 6, column \"BallX\": \"nan\" is not a number"},
      {true, 1, "shooter_data: row 1, column \"BoardSize\": -125 is out of range (1 to 1000)"},
      {true, 2, "shooter_data: row 2, column \"BallX\": 9000 is out of range (-400 to 120)"},
  };
  for (const Case& c : cases) {
    error.clear();
    // has_value() reduces both kinds of row to a bool, so one variable can hold either result.
    const bool read = c.shooterTable ? ShooterRow::Read(shooter, c.row, &error).has_value()
                                     : LevelRow::Read(level, c.row, &error).has_value();
    EXPECT_FALSE(read) << c.message;
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
