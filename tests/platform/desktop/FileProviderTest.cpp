/*
 * Checks how file paths become content addresses and back, and how long a declared provider lasts.
 * A provider ties an authority to a root folder; GetUriForFile and Resolve are inverse steps that
 * both refuse whatever falls outside that root. Declarations live in a table tied to the current
 * engine run, so the tests make an rv::Engine before declaring anything. The game's own provider
 * is set apart from that table and is present at the start of each run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "platform/desktop/DesktopFileProvider.h"

namespace {
using rv::platform::DesktopFileProvider;
using rv::platform::FileProvider;

TEST(FileProvider, ContentAddressesNameFilesInsideTheFolderOnly) {
  rv::Engine engine;
  // Default() is shared, so the table is emptied first and the game's own provider cannot answer
  // in place of the one declared next.
  DesktopFileProvider::Default().Reset();
  DesktopFileProvider::Default().Declare("com.tuvo.rimvale.provider", "/data/rimvale");
  const auto uri = FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", "/data/rimvale/shots/my shot.png");
  ASSERT_TRUE(uri);
  // The root /data/rimvale is replaced by "files", the rest of the path is kept and the space
  // becomes %20. Resolve undoes both steps.
  EXPECT_EQ(*uri, "content://com.tuvo.rimvale.provider/files/shots/my%20shot.png");
  EXPECT_EQ(FileProvider::Get().Resolve(*uri), std::filesystem::path("/data/rimvale/shots/my shot.png"));

  EXPECT_FALSE(FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", "/data/other/x.png"));
  // This path begins with the root as text but climbs to /data/secret, so comparing prefixes
  // without normalising would accept it.
  EXPECT_FALSE(FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", "/data/rimvale/../secret"));
  EXPECT_FALSE(FileProvider::Get().GetUriForFile("com.other.provider", "/data/rimvale/x.png"));

  // The encoded entries matter most: %2e%2e decodes to ".." and a%2Fb would turn one path segment
  // into two, so checks made only before decoding would miss them. The others have an empty name,
  // a segment other than "files", an undeclared authority or another scheme.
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

// What a run declares goes with it: the next engine, or one made inside another, starts from
// the game's own provider alone, and a run that drops the game's provider drops only its own.
TEST(FileProvider, TheTableBelongsToTheEngineRunThatDeclaredIt) {
  // Made before the engines and so destroyed after second, which keeps the game provider from
  // carrying over into later tests.
  struct GameProvider {
    GameProvider() { DesktopFileProvider::Default().SetGameProvider("com.tuvo.rimvale.provider", "/data/rimvale"); }
    ~GameProvider() { DesktopFileProvider::Default().SetGameProvider("", {}); }
  } game;
  auto declared = [](const char* authority) { return DesktopFileProvider::Default().RootOf(authority).has_value(); };
  {
    rv::Engine first;
    DesktopFileProvider::Default().Declare("com.example.viewer.provider", "/data/viewer");
    EXPECT_TRUE(declared("com.example.viewer.provider"));
    EXPECT_TRUE(declared("com.tuvo.rimvale.provider"));
  }
  EXPECT_FALSE(declared("com.tuvo.rimvale.provider")) << "no engine, no providers";
  rv::Engine second;
  EXPECT_FALSE(declared("com.example.viewer.provider"));
  EXPECT_FALSE(FileProvider::Get().GetUriForFile("com.example.viewer.provider", "/data/viewer/x.png"));
  EXPECT_TRUE(FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", "/data/rimvale/x.png"));
  {
    rv::Engine inner;
    // Reset also removes the game's provider, but only from the inner run's table; the outer run
    // finds it again below.
    DesktopFileProvider::Default().Reset();
    DesktopFileProvider::Default().Declare("com.example.inner.provider", "/data/inner");
    EXPECT_FALSE(declared("com.tuvo.rimvale.provider"));
  }
  EXPECT_FALSE(declared("com.example.inner.provider"));
  EXPECT_TRUE(declared("com.tuvo.rimvale.provider"));
}

}  // namespace
