/*
 * Feeds JSON text to TuvoCadeGameData::Parse and checks that refused input is explained by errors
 * starting with the source label given as the second argument. The first test varies one field of
 * a single entry, the second breaks the document as a whole, and the last runs a folder of files
 * through this parser and through CrossPromoRecords::Parse. Parse returns entries and errors side
 * by side in one Result, so the tests look at both.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "services/CrossPromoRecords.h"
#include "services/TuvoCadeGameData.h"
#include "tests/support/RunBinary.h"

namespace {

TEST(GameData, TagsAreNumbersOrTextsHoldingA32BitInteger) {
  struct Case {
    const char* tag;  // as written in the JSON
    // Empty when the tag must be refused; the entry is then dropped and exactly one error is
    // expected.
    std::optional<int32_t> read;
  };
  const Case cases[] = {
      {"0", 0},          {"3", 3},          {"\"1\"", 1},        {"\" -7 \"", -7},   {"2.0", 2},
      {"-1", -1},        {"\"+4\"", 4},     {"2147483647", 2147483647},           {"-2147483648", INT32_MIN},
      {"2147483648", {}}, {"1.5", {}},      {"\"two\"", {}},     {"\"\"", {}},       {"true", {}},
      {"null", {}},      {"[1]", {}},       {"\"1 2\"", {}},     {"\"99999999999\"", {}},
  };
  for (const Case& c : cases) {
    // The tag is pasted in as raw JSON, so a case brings its own quotes: 3 is a number here, while
    // "1" with quotes is a text.
    const std::string text =
        std::string(R"({"GameList": [{"bundleId": "com.tuvo.a", "gameName": "A", "tag": )") + c.tag + "}]}";
    const TuvoCadeGameData::Result r = TuvoCadeGameData::Parse(text, "GameData.json");
    if (c.read) {
      ASSERT_EQ(r.entries.size(), 1u) << c.tag;
      EXPECT_EQ(r.entries[0].tag, *c.read) << c.tag;
      EXPECT_TRUE(r.errors.empty()) << c.tag;
    } else {
      EXPECT_TRUE(r.entries.empty()) << c.tag;
      ASSERT_EQ(r.errors.size(), 1u) << c.tag;
      EXPECT_EQ(r.errors[0], "GameData.json: entry 0 (bundleId \"com.tuvo.a\"): \"tag\" is missing or not a 32-bit integer");
    }
  }
}

TEST(GameData, AFileThatIsNotAListIsOneClearError) {
  const char* files[] = {"", "[]", "{\"GameList\": 3}", "{\"Games\": []}", "{\"GameList\": [", "\xff\xfe"};
  for (const char* f : files) {
    const TuvoCadeGameData::Result r = TuvoCadeGameData::Parse(f, "TuvoCade/GameData.json");
    EXPECT_TRUE(r.entries.empty()) << f;
    ASSERT_EQ(r.errors.size(), 1u) << f;
    // A search from the back limited to position 0 can match only at the start, so this tests for
    // a prefix.
    EXPECT_EQ(r.errors[0].rfind("TuvoCade/GameData.json: ", 0), 0u) << r.errors[0];
  }
}

// The fuzzer's seed corpus doubles as regression input: nothing crashes, every refusal says
// why, and whatever is accepted is safe to use.
TEST(GameData, FuzzSeedsLoadOrExplain) {
  const std::filesystem::path dir = std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "tools/fuzz/corpus/gamedata";
  int files = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    const std::string text = rv::testing::ReadFile(f.path().string());
    const TuvoCadeGameData::Result r = TuvoCadeGameData::Parse(text, "seed");
    for (const auto& e : r.entries) EXPECT_TRUE(TuvoCadeGameData::IsValidGameName(e.gameName)) << f.path();
    for (const auto& e : r.errors) EXPECT_EQ(e.rfind("seed: ", 0), 0u) << e;
    std::string error;
    const auto promo = CrossPromoRecords::Parse(text, "Seed", "seed", &error);
    EXPECT_TRUE(promo || !error.empty()) << f.path();
    ++files;
  }
  // Keeps the test from passing on a nearly empty folder, where the loop would have checked little
  // or nothing.
  EXPECT_GE(files, 5);
}

}  // namespace
