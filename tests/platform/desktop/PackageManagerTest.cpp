/*
 * Checks the text file that lists which packages count as installed on the desktop. The file is
 * read again for each question, so an edit by hand or by another run shows at once, and
 * SetInstalled rewrites it. The running game counts as installed without being listed. A list that
 * cannot be read answers no and is left alone, never overwritten.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/TextFile.h"
#include "platform/desktop/DesktopPackageManager.h"
#include "tests/support/RunBinary.h"

namespace {
using rv::platform::DesktopPackageManager;

TEST(PackageManager, TheInstalledListIsTheFileReadAtEveryQuestion) {
  rv::testing::TempDir dir;
  DesktopPackageManager pm;
  pm.SetDataDirectory(dir.path);
  pm.SetOwnPackageName("com.tuvo.rimvale");
  EXPECT_TRUE(pm.HasLaunchIntent("com.tuvo.rimvale")) << "the running game is installed";
  EXPECT_FALSE(pm.HasLaunchIntent("com.tuvo.lavaleap"));

  rv::testing::WriteFile(dir / DesktopPackageManager::kFileName,
                         "# installed\n  com.tuvo.lavaleap  \n\nnot an id!\ncom.tuvo.pixelpond\r\n");
  EXPECT_TRUE(pm.HasLaunchIntent("com.tuvo.lavaleap"));
  EXPECT_TRUE(pm.HasLaunchIntent("com.tuvo.pixelpond"));
  EXPECT_FALSE(pm.HasLaunchIntent("not an id!"));
  // The game's own package has a launch intent but is not part of this list, which holds only what
  // the file names.
  EXPECT_EQ(pm.Installed(), (std::vector<std::string>{"com.tuvo.lavaleap", "com.tuvo.pixelpond"}));

  EXPECT_TRUE(pm.SetInstalled("com.tuvo.skyhopper", true));
  EXPECT_TRUE(pm.SetInstalled("com.tuvo.lavaleap", false));
  // The id is refused for its "&" before anything is written, as the list read below shows.
  EXPECT_FALSE(pm.SetInstalled("com.tuvo.x&y", true));
  DesktopPackageManager other;  // another run over the same folder
  other.SetDataDirectory(dir.path);
  EXPECT_EQ(other.Installed(), (std::vector<std::string>{"com.tuvo.pixelpond", "com.tuvo.skyhopper"}));

  EXPECT_TRUE(pm.Launch("com.tuvo.skyhopper"));
  EXPECT_FALSE(pm.Launch("com.tuvo.lavaleap"));
}

// A list that is a FIFO (it once hung the panel) or far too long is refused, not waited on;
// a long list with repeats reads in linear time.
TEST(PackageManager, AListThatIsNoFileOrTooLongIsRefused) {
  rv::testing::TempDir dir;
  DesktopPackageManager pm;
  pm.SetDataDirectory(dir.path);
  const std::string file = dir / DesktopPackageManager::kFileName;
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here, so
  // a plain open would hang the test.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(pm.HasLaunchIntent("com.tuvo.lavaleap"));
  EXPECT_FALSE(pm.SetInstalled("com.tuvo.lavaleap", true)) << "a list that cannot be read is not replaced";
  // The FIFO has to go first, or writing the list to the same name would block as well.
  std::filesystem::remove(file);

  std::string list;
  // The remainder makes each id appear twice: 200000 lines, 100000 distinct ids. That is nearly
  // 3.8 million bytes, so kMaxPackageListBytes must stay above it.
  for (int i = 0; i < 200000; ++i) list += "com.tuvo.game" + std::to_string(i % 100000) + "\n";
  rv::testing::WriteFile(file, list);
  EXPECT_EQ(pm.Installed().size(), 100000u);
  EXPECT_TRUE(pm.HasLaunchIntent("com.tuvo.game99999"));
  rv::testing::WriteFile(file, std::string(rv::kMaxPackageListBytes + 1, '#'));
  EXPECT_FALSE(pm.HasLaunchIntent("com.tuvo.game1"));
}

}  // namespace
