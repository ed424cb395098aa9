#include <gtest/gtest.h>

#include <filesystem>

#include "app/Script.h"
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
  EXPECT_GE(files, 3);
}

}  // namespace
