// The data folder: created private, probed without following planted links, and held by one
// copy of the game at a time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/DataDir.h"
#include "tests/support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using rv::app::DataDirLock;
using rv::app::PrepareDataDir;
using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

TEST(DataDir, IsCreatedPrivateWhateverTheUmask) {
  for (mode_t mask : {mode_t(0), mode_t(022), mode_t(0777)}) {
    SCOPED_TRACE(mask);
    TempDir dir;
    const fs::path data = dir.path / "parent" / "data";
    const mode_t old = ::umask(mask);
    auto error = PrepareDataDir(data);
    ::umask(old);
    // Under umask 0777 the parent cannot be entered; only the folder of our own matters.
    fs::permissions(dir.path / "parent", fs::perms::owner_all, fs::perm_options::add);
    ASSERT_FALSE(error) << *error;
    struct stat st{};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
}

TEST(DataDir, ProbeNeverWritesThroughAPlantedLink) {
  TempDir dir;
  const fs::path data = dir.path / "data";
  fs::create_directory(data);
  WriteFile(dir / "victim", "keep me");
  const fs::path probe = data / (".write-test-" + std::to_string(::getpid()));
  fs::create_symlink(dir.path / "victim", probe);
  EXPECT_FALSE(PrepareDataDir(data));
  EXPECT_EQ(ReadFile(dir / "victim"), "keep me");
  EXPECT_FALSE(fs::exists(fs::symlink_status(probe)));
}

TEST(DataDir, ALockFileThatIsALinkIsRefused) {
  TempDir dir;
  WriteFile(dir / "victim", "keep me");
  fs::create_symlink(dir.path / "victim", dir.path / DataDirLock::kFileName);
  DataDirLock lock;
  std::string error;
  EXPECT_FALSE(lock.Acquire(dir.path, &error));
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(dir / "victim"), "keep me");
}

// The lock is held here; the game binary is the second copy.
TEST(DataDir, ASecondCopyOfTheGameOnTheSameFolderExitsTwo) {
  TempDir dir;
  const std::string data = "--data-dir '" + (dir / "d") + "'";
  ASSERT_EQ(RunRimvale("--headless --frames 2 " + data), 0);
  {
    DataDirLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(dir.path / "d", &error)) << error;
    DataDirLock again;
    EXPECT_FALSE(again.Acquire(dir.path / "d", &error));

    std::string err;
    EXPECT_EQ(RunRimvale("--headless --frames 2 " + data, &err), 2);
    EXPECT_NE(err.find("the game is already running with the data folder"), std::string::npos) << err;
    EXPECT_EQ(RunRimvale("--reset-progress --yes " + data + " < /dev/null", &err), 2) << err;
    // A tool that only reads runs beside it.
    EXPECT_EQ(RunRimvale("--notifications " + data, &err), 0) << err;
  }
  EXPECT_EQ(RunRimvale("--headless --frames 2 " + data), 0);
}

}  // namespace
