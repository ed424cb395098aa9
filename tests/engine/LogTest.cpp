#include <gtest/gtest.h>

#include <string>

#include "bench/support/AllocCounter.h"
#include "engine/core/Log.h"

namespace {

// The ring keeps the newest lines in order once it has wrapped, whole however long, and
// a warm ring takes more lines without allocating.
TEST(Log, TheRingKeepsTheNewestLinesWholeAndReusesItsSlots) {
  const std::string longWord(900, 'x');  // past the stack buffer a line is formatted in
  for (int i = 0; i < 450; ++i) rv::log::Debug("ring line {}", i);
  rv::log::Warn("long {}", longWord);
  const auto lines = rv::log::Recent(3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "ring line 448");
  EXPECT_EQ(lines[1].text, "ring line 449");
  EXPECT_EQ(lines[2].text, "long " + longWord);
  EXPECT_EQ(lines[2].level, rv::log::Level::Warn);
  EXPECT_EQ(rv::log::Recent(1000).size(), 200u);

  rv::log::Debug("one more {}", 1);  // the slot the long line leaves behind grows once
  rv::alloc::StartCounting();
  for (int i = 0; i < 400; ++i) rv::log::Debug("steady line {} of the ring with a number {}", i, 3.25);
  EXPECT_EQ(rv::alloc::StopCounting(), 0u);
  EXPECT_EQ(rv::log::Recent(1).front().text, "steady line 399 of the ring with a number 3.25");
}

}  // namespace
