#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "tools/drive/ShotChecker.h"
#include "tests/basketball/modes/ModeGame.h"
#include "tests/support/RunBinary.h"

namespace {

using rv::basketball::BestWindow;
using rv::basketball::CheckShots;
using rv::basketball::FormatLine;
using rv::basketball::HoldWindow;
using rv::basketball::LineResult;
using rv::basketball::MeetsRule;
using rv::basketball::ParseLine;
using rv::basketball::ShotCheckOptions;
using rv::basketball::ShotLine;

TEST(ShotChecker, PlayabilityRule) {
  struct Case {
    std::vector<HoldWindow> windows;
    bool meets;
  };
  const Case cases[] = {
      {{}, false},
      {{{60, 61}}, false},                 // 2 frames wide
      {{{60, 62}}, true},                  // 3 frames, centred at 1.017 s
      {{{17, 19}}, true},                  // centred at 0.3 s
      {{{16, 18}}, false},                 // 0.283 s
      {{{89, 91}}, true},                  // 1.5 s
      {{{90, 92}}, false},                 // 1.517 s
      {{{10, 11}, {100, 120}, {70, 72}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(MeetsRule(c.windows), c.meets) << ::testing::PrintToString(c.windows.size());
  // The widest window that meets the rule is the one to aim for.
  auto best = BestWindow({{10, 11}, {60, 64}, {70, 78}, {95, 119}});
  ASSERT_TRUE(best);
  EXPECT_EQ(*best, (HoldWindow{70, 78}));
  EXPECT_EQ(best->centreFrame(), 74);
}

TEST(ShotChecker, LinesReadBackAsWritten) {
  struct Case {
    ShotLine line;
    std::vector<HoldWindow> windows;
    const char* text;
  };
  const Case cases[] = {
      {{0, 17}, {{60, 66}}, "mode=0 level=17 windows=1.000-1.100"},
      {{2, 44}, {{55, 58}, {61, 70}}, "mode=2 level=44 windows=0.917-0.967,1.017-1.167"},
      {{6, 0}, {}, "mode=6 level=0 windows="},
  };
  for (const Case& c : cases) {
    LineResult r;
    r.line = c.line;
    r.windows = c.windows;
    EXPECT_EQ(FormatLine(r), c.text);
    auto back = ParseLine(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->line, c.line);
    EXPECT_EQ(back->windows, c.windows);
  }
  EXPECT_FALSE(ParseLine("mode=1 level=0 windows=1.0-1.1"));
  EXPECT_FALSE(ParseLine("level=0 windows="));
}

// A damaged report is read line by line: each bad line is named with what was wrong, the rest
// still count. Numbers out of range and very long lines once aborted or overflowed the stack.
TEST(ShotChecker, DamagedReportLinesAreNamedAndSkipped) {
  const std::string longLine = "mode=0 level=3 windows=" + std::string(60000, '1') + ".000-1.100";
  std::string windows;
  for (int i = 0; i < 3000; ++i) windows += (i ? "," : "") + std::string("1.000-1.100");
  const std::string text = "mode=0 level=1 windows=1.000-1.100\n"
                           "mode=99999999999 level=1 windows=1.000-1.100\n"
                           "mode=0 level=99999999999999999999999999999 windows=\n"
                           "\n" +
                           longLine + "\n" +
                           "mode=0 level=4 windows=1.100-1.000\r\n"
                           "mode=0 level=5 windows=1.0-1.1\n"
                           "mode=0 level=6 windows=99999.000-99999.100\n"
                           "mode=1 level=0 windows=" + windows + "\n"
                           "mode=-1 level=0 windows=\n";
  std::vector<std::string> errors;
  const std::vector<LineResult> lines = rv::basketball::ParseReport(text, "shot_windows.txt", &errors);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].line, (rv::basketball::ShotLine{0, 1}));
  EXPECT_EQ(lines[1].windows.size(), 3000u);
  const std::vector<std::string> want = {
      "shot_windows.txt: line 2: mode 99999999999 is out of range (0 to 999)",
      "shot_windows.txt: line 3: level 999999999999999999999999 is out of range (-1 to 1000000)",
      "shot_windows.txt: line 5: hold \"111111111111111111111111...\" is not seconds with three decimals",
      "shot_windows.txt: line 6: a window ends before it starts",
      "shot_windows.txt: line 7: hold \"1.0-1.1\" is not seconds with three decimals",
      "shot_windows.txt: line 8: hold 99999.000 is out of range (0.000 to 60.000)",
      "shot_windows.txt: line 10: mode \"-1 level=0 windows=\" is not a whole number",
  };
  EXPECT_EQ(errors, want);
  // The bot keeps the lines it could read.
  rv::basketball::Autoplay bot;
  EXPECT_EQ(bot.LoadHoldsFromText(text).size(), want.size());
  EXPECT_EQ(bot.HoldFramesFor({0, 1}), 63);
}

// A line that cannot be played, and one whose row is broken, make the run fail.
TEST(ShotChecker, UnplayableAndBrokenLinesFail) {
  rv::testing::TempDir dir;
  rv::testing::WriteFile(dir / "level_data.csv",
                         "BoardY,BallX,Camera,Gravity,Sensitivity,Angle,RotateX,MovementSpeed,IsMoving,Boardless\n"
                         "50,-40,0,100,0.1,Normal,0,0,,FALSE\n"  // too weak to reach the hoop even in 6 s
                         "50,-40,0,100,1,Normal,0,zero,,FALSE\n");
  ShotCheckOptions o;
  o.mode = 0;
  o.firstLevel = 1;
  o.lastLevel = 2;
  o.resourceRoots = {dir.path};
  std::ostringstream out;
  std::vector<LineResult> lines;
  EXPECT_EQ(CheckShots(o, out, [&](const LineResult& r) { lines.push_back(r); }), 1);
  // Each line is followed by its summary, which readers of the lines skip.
  const std::string text = out.str();
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "mode=0 level=1 windows=\n");
  EXPECT_NE(text.find("\ncurve mode=0 level=1 width=0 centre=0.000 swish=0 holds=0 swishes= gravity=100 scale=100 glide=- leg=0 tilt=0 board=1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nmode=0 level=2 windows=\ncurve mode=0 level=2 width=0 centre=0.000 swish=0 holds=0 swishes=\n"),
            std::string::npos) << text;
  EXPECT_FALSE(ParseLine("curve mode=0 level=1 width=0 centre=0.000 swish=0 holds=0"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].problem, "level_data: row 1, column \"MovementSpeed\": \"zero\" is not a number");
  o.mode = 9;
  EXPECT_EQ(CheckShots(o, out), 2);
}

// ---- the shipped scene data: every line of every mode meets the rule, and the report the
// autoplay plays from (resources/shot_windows.txt) still matches it. -------------------------

std::map<std::pair<int, int>, int> ShippedHolds() {
  rv::basketball::Autoplay table;
  table.LoadHoldsFromText(modetest::ModeGame::ReadShipped());
  std::map<std::pair<int, int>, int> holds;
  std::istringstream in(modetest::ModeGame::ReadShipped());
  std::string text;
  while (std::getline(in, text))
    if (auto r = ParseLine(text))
      if (auto h = table.HoldFramesFor(r->line)) holds[{r->line.mode, r->line.level}] = *h;
  return holds;
}

// Under the sanitizers (a slow debug build) a sample of the lines is checked, with fewer
// throws per hold; the full check runs in the normal build.
bool UnderSanitizers() { return std::getenv("RIMVALE_UNDER_ASAN") != nullptr; }

void CheckShipped(int mode, int first, int last) {
  const auto holds = ShippedHolds();
  ShotCheckOptions o;
  o.mode = mode;
  o.resourceRoots = {modetest::SourceResources()};
  const int stride = !UnderSanitizers() ? 1 : mode == 0 ? 25 : 11;
  if (UnderSanitizers()) {
    o.sampling.stillSamples = 2;
    o.sampling.glideSamples = 4;
  }
  for (int level = first; level <= last; level += stride) {
    o.firstLevel = level;
    o.lastLevel = level;
    std::ostringstream out;
    size_t n = 0;
    const int code = CheckShots(o, out, [&](const LineResult& r) {
      ++n;
      EXPECT_TRUE(r.meetsRule()) << FormatLine(r) << " " << r.problem;
      auto it = holds.find({r.line.mode, r.line.level});
      if (it == holds.end()) {
        ADD_FAILURE() << "shot_windows has no hold for " << FormatLine(r)
                      << "; regenerate it with rimvale --check-shots > resources/shot_windows.txt";
        return;
      }
      bool inside = false;
      for (const HoldWindow& w : r.windows) inside = inside || (it->second >= w.firstFrame && it->second <= w.lastFrame);
      EXPECT_TRUE(inside) << "the shipped hold " << it->second << " frames misses " << FormatLine(r)
                          << "; regenerate resources/shot_windows.txt with rimvale --check-shots";
    });
    EXPECT_EQ(code, 0) << "mode " << mode << " level " << level;
    EXPECT_EQ(n, 1u) << "mode " << mode << " level " << level;
  }
}

TEST(ShotCheckerShipped, LevelMode1To50) { CheckShipped(0, 1, 50); }
TEST(ShotCheckerShipped, LevelMode51To100) { CheckShipped(0, 51, 100); }
TEST(ShotCheckerShipped, LevelMode101To150) { CheckShipped(0, 101, 150); }
TEST(ShotCheckerShipped, LevelMode151To200) { CheckShipped(0, 151, 200); }
TEST(ShotCheckerShipped, TableModeRows0To22) { CheckShipped(2, 0, 22); }
TEST(ShotCheckerShipped, TableModeRows23To44) { CheckShipped(2, 23, 44); }
struct FixedSpot : ::testing::TestWithParam<int> {};
TEST_P(FixedSpot, MeetsTheRule) { CheckShipped(GetParam(), 0, 0); }
INSTANTIATE_TEST_SUITE_P(ShotCheckerShipped, FixedSpot, ::testing::Values(1, 3, 4, 5, 6, 7));

}  // namespace

namespace {
// The shipped summary of a line: its swish runs (hold frames) and, for a glide, the press.
struct ShippedSwish {
  std::vector<HoldWindow> runs;
  int pressFrame = -1;
};
ShippedSwish ShippedSwishOf(int mode) {
  std::istringstream in(modetest::ModeGame::ReadShipped());
  const std::string head = "curve mode=" + std::to_string(mode) + " level=0 ";
  ShippedSwish s;
  for (std::string text; std::getline(in, text);) {
    if (text.rfind(head, 0) != 0) continue;
    std::istringstream fields(text);
    for (std::string f; fields >> f;) {
      if (f.rfind("swishes=", 0) == 0) {
        std::istringstream runs(f.substr(8));
        for (std::string run; std::getline(runs, run, ',');)
          s.runs.push_back({static_cast<int>(std::lround(std::stod(run.substr(0, run.find('-'))) * 60)),
                            static_cast<int>(std::lround(std::stod(run.substr(run.find('-') + 1)) * 60))});
      }
      if (f.rfind("swishpress=", 0) == 0) s.pressFrame = static_cast<int>(std::lround(std::stod(f.substr(11)) * 60));
    }
  }
  return s;
}
}  // namespace

// The gliding step-back spot and the drifting accuracy basket have swishes to aim for: a run
// of at least 2 holds that go in clean when pressed at the glide's phase the report names.
TEST(ShotChecker, AGlideHasASwishAtThePhaseItsReportNames) {
  for (int mode : {6, 7}) {
    SCOPED_TRACE(mode);
    const ShippedSwish s = ShippedSwishOf(mode);
    ASSERT_GE(s.pressFrame, 0) << "no swishpress in shot_windows";
    ASSERT_FALSE(s.runs.empty());
    const HoldWindow widest = *std::max_element(s.runs.begin(), s.runs.end(),
                                                [](const HoldWindow& a, const HoldWindow& b) { return a.width() < b.width(); });
    EXPECT_GE(widest.width(), 2);
    rv::basketball::ShotLab lab({modetest::SourceResources()});
    for (int hold = widest.firstFrame; hold <= widest.lastFrame; ++hold) {
      const rv::basketball::ShotOutcome o = lab.Shoot({mode, 0}, hold, s.pressFrame, 7);
      EXPECT_TRUE(o.scored && o.clean) << "hold " << hold;
    }
  }
}

// The level mode gets harder band by band: the mean window to aim for narrows from each band
// of levels to the next, down to the floor of the rule.
TEST(ShotChecker, TheShippedLevelCurveNarrowsBandByBand) {
  std::map<int, int> width;
  std::istringstream in(modetest::ModeGame::ReadShipped());
  for (std::string text; std::getline(in, text);) {
    if (text.rfind("curve mode=0 level=", 0) != 0) continue;
    const int level = std::stoi(text.substr(text.find("level=") + 6));
    width[level] = std::stoi(text.substr(text.find("width=") + 6));
  }
  ASSERT_EQ(width.size(), 200u);
  const std::pair<int, int> bands[] = {{1, 20}, {21, 60}, {61, 120}, {121, 140}, {141, 160}, {161, 180}, {181, 200}};
  double previous = 1e9;
  for (auto [first, last] : bands) {
    double sum = 0;
    for (int l = first; l <= last; ++l) sum += width[l];
    const double mean = sum / (last - first + 1);
    EXPECT_LT(mean, previous) << "levels " << first << "-" << last;
    EXPECT_GE(mean, rv::basketball::kMinWindowFrames);
    previous = mean;
  }
}
