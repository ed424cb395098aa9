/*
 * Checks that the desktop package manager answers from a text file in its data directory, which it
 * reads again for each question, so edits by hand, by SetInstalled or by another object show up at
 * once.
 */
#include <gtest/gtest.h>

#include "platform/PackageManager.h"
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

  // The text mixes a comment line, padding spaces, a blank line, an invalid id and a CRLF ending;
  // just the two trimmed, valid ids may come out.
  rv::testing::WriteFile(dir / DesktopPackageManager::kFileName,
                         "# installed\n  com.tuvo.lavaleap  \n\nnot an id!\ncom.tuvo.pixelpond\r\n");
  EXPECT_TRUE(pm.HasLaunchIntent("com.tuvo.lavaleap"));
  EXPECT_TRUE(pm.HasLaunchIntent("com.tuvo.pixelpond"));
  EXPECT_FALSE(pm.HasLaunchIntent("not an id!"));
  EXPECT_EQ(pm.Installed(), (std::vector<std::string>{"com.tuvo.lavaleap", "com.tuvo.pixelpond"}));

  EXPECT_TRUE(pm.SetInstalled("com.tuvo.skyhopper", true));
  EXPECT_TRUE(pm.SetInstalled("com.tuvo.lavaleap", false));
  EXPECT_FALSE(pm.SetInstalled("com.tuvo.x&y", true));
  // The two objects share nothing but the folder, so this list proves that both changes reached
  // the file and that the refused id did not.
  DesktopPackageManager other;  // another run over the same folder
  other.SetDataDirectory(dir.path);
  EXPECT_EQ(other.Installed(), (std::vector<std::string>{"com.tuvo.pixelpond", "com.tuvo.skyhopper"}));

  EXPECT_TRUE(pm.Launch("com.tuvo.skyhopper"));
  EXPECT_FALSE(pm.Launch("com.tuvo.lavaleap"));
}

}  // namespace
