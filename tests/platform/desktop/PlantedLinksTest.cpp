// A symbolic link planted in the data folder never makes the game write outside it: the
// stores, their journals and the screenshots refuse a link with a message naming it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/TextFile.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/PngFile.h"
#include "platform/desktop/DesktopPackageManager.h"
#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/Outbox.h"
#include "tests/support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using rv::platform::GameServicesStore;
using rv::platform::Outbox;
using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

// A link can do harm in two ways: writing through it changes a file that exists, and opening it
// for creation brings a missing target into being.
struct Victims {
  fs::path existing;  // a file outside the data folder
  fs::path missing;   // a name outside it that must not come to exist
};

// Opens the store in `dir` and writes to it; returns the error it gave ("" when none).
using Use = std::function<std::string(const fs::path& dir)>;

TEST(PlantedLinks, StoresAndTheirJournalsRefuseALinkAndWriteNothingOutside) {
  struct Store {
    const char* file;
    Use use;
  };
  const Store stores[] = {
      {"prefs.sqlite3",
       [](const fs::path& dir) {
         rv::PrefStore s;
         std::string error;
         // Nothing is written after a failed open; this store has no memory fallback in use here,
         // so the error text alone is the outcome.
         if (s.Open(dir, &error)) {
           s.SetInt("Coins", 5);
           s.Flush();
         }
         return error;
       }},
      {GameServicesStore::kFileName,
       [](const fs::path& dir) {
         GameServicesStore s;
         std::string error;
         s.Open(dir, &error);
         // Called even when Open failed: the store then works in memory, and the write must not
         // reach the link's target.
         s.ReportScore("lb", 5, 1);
         return error;
       }},
      {Outbox::kFileName,
       [](const fs::path& dir) {
         Outbox box;
         box.SetDataDirectory(dir);
         box.AddAddress({1, "https://example.org", "https://example.org", "recorded"});
         // The outbox hands back no error text, so an empty path, meaning it fell back to memory,
         // is turned into one.
         return box.path().empty() ? std::string("kept in memory") : std::string();
       }},
  };
  for (const Store& store : stores) {
    // SQLite opens its write-ahead log, rollback journal and shared memory file by itself, using
    // the database name plus a suffix. Checking the main file alone would leave those three names
    // open to a link.
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
      for (bool toExisting : {true, false}) {
        const std::string planted = std::string(store.file) + suffix;
        SCOPED_TRACE(planted + (toExisting ? " -> an existing file" : " -> a missing name"));
        TempDir dir;
        const fs::path data = dir.path / "data";
        fs::create_directory(data);
        const Victims v{dir.path / "victim", dir.path / "nothing-here"};
        WriteFile(v.existing.string(), "keep me");
        if (suffix[0]) {
          // This first use must also close its store and leave no side file of the planted name
          // behind, because create_symlink throws when the name is taken.
          ASSERT_EQ(store.use(data), "");  // a real store first, for its journal's sake
        }
        fs::create_symlink(toExisting ? v.existing : v.missing, data / planted);

        // The captured text is dropped; this only keeps expected complaints out of the test
        // output. The verdict rests on the returned error.
        testing::internal::CaptureStderr();
        const std::string error = store.use(data);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(error.empty()) << "the link was taken";
        EXPECT_EQ(ReadFile(v.existing.string()), "keep me");
        // symlink_status does not follow links, so even a dangling link at this name would count
        // as something created.
        EXPECT_FALSE(fs::exists(fs::symlink_status(v.missing)));
        EXPECT_TRUE(fs::is_symlink(data / planted)) << "the link is left for the player to see";
        // Sweeps the folder above data, catching files written under a name the checks above did
        // not think of.
        for (const auto& e : fs::directory_iterator(dir.path))
          EXPECT_TRUE(e.path() == data || e.path() == v.existing) << "written outside: " << e.path();
      }
    }
  }
}

TEST(PlantedLinks, ThePreferenceStoreNamesTheLinkAndTheGameStopsOnIt) {
  TempDir dir;
  const fs::path data = dir.path / "data";
  fs::create_directory(data);
  WriteFile(dir / "victim", "keep me");
  fs::create_symlink(dir.path / "victim", data / "prefs.sqlite3");
  rv::PrefStore s;
  std::string error;
  EXPECT_FALSE(s.Open(data, &error));
  // The message must give the full path, so that a player can find the link and remove it.
  EXPECT_NE(error.find((data / "prefs.sqlite3").string() + " is a symbolic link"), std::string::npos) << error;
  std::string err;
  // Runs the game itself on the same folder. It must end with 2 and a message instead of playing
  // on without saved preferences.
  EXPECT_EQ(RunRimvale("--headless --frames 2 --data-dir '" + data.string() + "'", &err), 2);
  EXPECT_NE(err.find("symbolic link"), std::string::npos) << err;
  EXPECT_EQ(ReadFile(dir / "victim"), "keep me");
}

TEST(PlantedLinks, ADataFolderReachedThroughALinkOfThePlayersOwnWorks) {
  TempDir dir;
  fs::create_directory(dir.path / "real");
  // Here the link is the data folder itself, not a name inside it. Refusing links anywhere along
  // the path would break this setup.
  fs::create_directory_symlink(dir.path / "real", dir.path / "via");
  {
    rv::PrefStore s;
    std::string error;
    ASSERT_TRUE(s.Open(dir.path / "via", &error)) << error;
    s.SetInt("Coins", 9);
    ASSERT_TRUE(s.Flush());
    GameServicesStore services;
    ASSERT_TRUE(services.Open(dir.path / "via", &error)) << error;
  }
  // Looked up under the real folder, which proves the stores followed the link and did not put
  // their files elsewhere.
  EXPECT_TRUE(fs::exists(dir.path / "real" / "prefs.sqlite3"));
  EXPECT_TRUE(fs::exists(dir.path / "real" / GameServicesStore::kFileName));
}

TEST(PlantedLinks, AScreenshotIsNeverWrittenThroughALink) {
  TempDir dir;
  WriteFile(dir / "victim", "keep me");
  // Four 32-bit pixels, written as a 2 by 2 image with 8 bytes per row (2 pixels of 4 bytes).
  const uint32_t px[4] = {0xff000000u, 0xffffffffu, 0xff00ff00u, 0xff0000ffu};
  fs::create_symlink(dir.path / "victim", dir.path / "soft.png");
  // A hard link looks like an ordinary file, so a test for symbolic links alone would let it
  // through, and writing in place would change the victim.
  fs::create_hard_link(dir.path / "victim", dir.path / "hard.png");
  for (const char* name : {"soft.png", "hard.png"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(rv::WritePng(dir.path / name, px, 2, 2, 8, &error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  EXPECT_EQ(ReadFile(dir / "victim"), "keep me");
  std::string error;
  ASSERT_TRUE(rv::WritePng(dir.path / "plain.png", px, 2, 2, 8, &error)) << error;
  // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of 1.
  EXPECT_EQ(ReadFile(dir / "plain.png").substr(1, 3), "PNG");
  // Refusing links must not stop an ordinary screenshot from being replaced. The signature, header
  // and end chunk take 45 bytes, so the limit below leaves at most 54 for the rest of a one-pixel
  // image.
  ASSERT_TRUE(rv::WritePng(dir.path / "plain.png", px, 1, 1, 4, &error)) << error;  // over an old one
  EXPECT_LT(fs::file_size(dir.path / "plain.png"), 100u);
}

TEST(PlantedLinks, RecordsAreNeverWrittenThroughALink) {
  TempDir dir;
  WriteFile(dir / "victim", "keep me");
  fs::create_symlink(dir.path / "victim", dir.path / "dump.json");
  std::string error;
  EXPECT_FALSE(rv::WriteWholeFile(dir.path / "dump.json", "{}", &error));
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;

  rv::platform::DesktopPackageManager pm;
  pm.SetDataDirectory(dir.path);
  const fs::path list = dir.path / rv::platform::DesktopPackageManager::kFileName;
  // SetInstalled goes through this .tmp name on its way to the list, so a link there must stop it
  // just as one on the list itself would.
  fs::create_symlink(dir.path / "victim", list.string() + ".tmp");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(pm.SetInstalled("com.tuvo.skyhopper", true));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(dir / "victim"), "keep me");
  // The refused update must not leave a list behind, not even an empty one, since that would read
  // as a valid answer.
  EXPECT_FALSE(fs::exists(list));
}

}  // namespace
