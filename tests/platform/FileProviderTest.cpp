/*
 * Takes the desktop file provider through a round trip behind the FileProvider interface: an
 * authority is declared with its folder, a path becomes a content address, and the address
 * resolves back to the path. The provider is one shared object, so the test resets it before
 * declaring and again at the end.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopFileProvider.h"

namespace {
using rv::platform::DesktopFileProvider;
using rv::platform::FileProvider;

TEST(FileProvider, ContentAddressesNameFilesInsideTheFolderOnly) {
  DesktopFileProvider::Default().Reset();
  DesktopFileProvider::Default().Declare("com.tuvo.rimvale.provider", "/data/rimvale");
  const auto uri = FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", "/data/rimvale/shots/my shot.png");
  ASSERT_TRUE(uri);
  EXPECT_EQ(*uri, "content://com.tuvo.rimvale.provider/files/shots/my%20shot.png");
  EXPECT_EQ(FileProvider::Get().Resolve(*uri), std::filesystem::path("/data/rimvale/shots/my shot.png"));

  // The second path begins with the folder's own text, but its `..` leads to /data/secret, so
  // comparing prefixes alone would accept it.
  EXPECT_FALSE(FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", "/data/other/x.png"));
  EXPECT_FALSE(FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", "/data/rimvale/../secret"));
  EXPECT_FALSE(FileProvider::Get().GetUriForFile("com.other.provider", "/data/rimvale/x.png"));

  // Refused in turn: `..` written plainly and as %2e%2e, a slash encoded inside a name, an empty
  // name, a root other than `files`, an undeclared authority and another scheme.
  const char* refused[] = {
      "content://com.tuvo.rimvale.provider/files/../../etc/passwd",
      "content://com.tuvo.rimvale.provider/files/%2e%2e/secret",
      "content://com.tuvo.rimvale.provider/files/a%2Fb",
      "content://com.tuvo.rimvale.provider/files/",
      "content://com.tuvo.rimvale.provider/other/x.png",
      "content://com.other.provider/files/x.png",
      "file:///data/rimvale/x.png",
  };
  for (const char* u : refused) EXPECT_FALSE(FileProvider::Get().Resolve(u)) << u;
  DesktopFileProvider::Default().Reset();
}

}  // namespace
