/*
 * Runs each seed file through the parser its corpus folder belongs to, inside the test process, so
 * a crash fails the run by itself. What a parser hands back is then checked for agreement between
 * result and message: a refusal has to come with text, and for some readers that text has to begin
 * with the source name and position. File counts at the end keep an empty corpus from passing
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Script.h"
#include "basketball/modes/CSVReaderPlus.h"
#include "basketball/modes/LevelRows.h"
#include "minigames/battery/RVLevelTable.h"
#include "tools/drive/ShotChecker.h"
#include "services/ZRewardsMgr.h"
#include "tests/support/RunBinary.h"

namespace {

// The fuzzers' seed corpora double as regression inputs: none may crash a parser, and each
// refusal must say why.
TEST(FuzzCorpus, ScriptSeedsParseOrExplain) {
  std::filesystem::path dir = std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "tools/fuzz/corpus/script";
  int files = 0;
  for (auto& f : std::filesystem::directory_iterator(dir)) {
    std::string err;
    auto s = rv::app::ParseScript(rv::testing::ReadFile(f.path().string()), f.path().string(), &err);
    EXPECT_TRUE(s || !err.empty()) << f.path();
    ++files;
  }
  // With no files the loop body would not run and the test would pass without parsing anything.
  EXPECT_GE(files, 3);
}

// The same for the other readers whose seeds are text: tables, hold windows, reward dates.
TEST(FuzzCorpus, OtherTextSeedsReadOrExplain) {
  const std::filesystem::path root = std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "tools/fuzz/corpus";
  int files = 0;
  for (auto& f : std::filesystem::directory_iterator(root / "tables")) {
    const CSVReaderPlus::Rows rows = CSVReaderPlus::Parse(rv::testing::ReadFile(f.path().string()));
    for (size_t i = 0; i < rows.size(); ++i) {
      // Fresh strings for each row, so a message left by an earlier row cannot excuse a silent
      // refusal here. Each row is tried as both kinds, and either may refuse it.
      std::string a, b;
      EXPECT_TRUE(LevelRow::Read(rows, i, &a) || !a.empty()) << f.path();
      EXPECT_TRUE(ShooterRow::Read(rows, i, &b) || !b.empty()) << f.path();
    }
    ++files;
  }
  for (auto& f : std::filesystem::directory_iterator(root / "shotwindows")) {
    std::vector<std::string> errors;
    rv::basketball::ParseReport(rv::testing::ReadFile(f.path().string()), "seed", &errors);
    // rfind with start 0 can match only at the beginning, so a result of 0 means "starts with".
    for (const std::string& e : errors) EXPECT_EQ(e.rfind("seed: line ", 0), 0u) << e;
    ++files;
  }
  for (auto& f : std::filesystem::directory_iterator(root / "battery")) {
    const auto r = RVLevelTable::Parse(rv::testing::ReadFile(f.path().string()), "seed.csv");
    // Exactly one of the two must be filled: levels without an error, or an error without levels.
    // Both empty fails, and so does a partial table returned beside an error.
    EXPECT_TRUE(r.levels.empty() != r.error.empty()) << f.path();
    if (!r.error.empty()) {
      EXPECT_EQ(r.error.rfind("seed.csv: row ", 0), 0u) << r.error;
    }
    ++files;
  }
  for (auto& f : std::filesystem::directory_iterator(root / "rewarddate")) {
    // The result is dropped because a seed may hold a bad date; only surviving the call counts
    // here.
    ZRewardsMgr::ParseDate(rv::testing::ReadFile(f.path().string()));
    ++files;
  }
  EXPECT_GE(files, 10);
  EXPECT_TRUE(ZRewardsMgr::ParseDate(rv::testing::ReadFile((root / "rewarddate/good.txt").string())));
}

}  // namespace
