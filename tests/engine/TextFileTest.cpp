/*
 * Reads files made in a temporary directory through a 4096-byte cap and checks both the returned
 * text and the exact error message for each kind of refusal.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/TextFile.h"
#include "tests/support/RunBinary.h"

namespace {

// Only regular files within the cap are read; a device, a FIFO or a folder is refused at once.
TEST(TextFile, ReadsOnlyRegularFilesWithinTheCap) {
  rv::testing::TempDir dir;
  rv::testing::WriteFile(dir / "ok.txt", "hello\n");
  // One byte over the cap, the smallest size that must be refused.
  rv::testing::WriteFile(dir / "big.txt", std::string(4097, 'x'));
  // Nothing opens the writing end, so an ordinary blocking open for reading would hang the test
  // here.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::string error;
  EXPECT_EQ(rv::ReadTextFile(dir / "ok.txt", 4096, &error), "hello\n");
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {dir / "big.txt", dir / "big.txt" + ": is larger than 4 KiB"},
      {dir / "fifo", dir / "fifo" + ": is not a regular file"},
      {"/dev/zero", "/dev/zero: is not a regular file"},
      {dir.path.string(), dir.path.string() + ": is not a regular file"},
      {dir / "missing", dir / "missing" + ": cannot be read: No such file or directory"},
  };
  for (const Case& c : cases) {
    error.clear();
    EXPECT_FALSE(rv::ReadTextFile(c.file, 4096, &error)) << c.file;
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
