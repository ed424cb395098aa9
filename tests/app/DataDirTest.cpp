// The data folder: created private, probed without following planted links, and held by one
// copy of the game at a time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

// The umask strips bits from the mode a folder is created with, so each mask is a different trap:
// 0 strips nothing and would expose a folder made with wide defaults, while 0777 strips even the
// owner's bits.
TEST(DataDir, IsCreatedPrivateWhateverTheUmask) {
  for (mode_t mask : {mode_t(0), mode_t(022), mode_t(0777)}) {
    SCOPED_TRACE(mask);
    TempDir dir;
    const fs::path data = dir.path / "parent" / "data";
    // The umask belongs to the whole process. It is put back right after the call and before the
    // first ASSERT, which would leave the test early and pass the mask on to later tests.
    const mode_t old = ::umask(mask);
    auto error = PrepareDataDir(data);
    ::umask(old);
    // Under umask 0777 the parent cannot be entered; only the folder of our own matters.
    fs::permissions(dir.path / "parent", fs::perms::owner_all, fs::perm_options::add);
    ASSERT_FALSE(error) << *error;
    struct stat st{};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    // The mask 07777 takes in the setuid, setgid and sticky bits, so those must be clear too.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
}

TEST(DataDir, ProbeNeverWritesThroughAPlantedLink) {
  TempDir dir;
  const fs::path data = dir.path / "data";
  fs::create_directory(data);
  WriteFile(dir / "victim", "keep me");
  // The link sits at the very name the probe uses. The process id matches because PrepareDataDir
  // runs inside this test process.
  const fs::path probe = data / (".write-test-" + std::to_string(::getpid()));
  fs::create_symlink(dir.path / "victim", probe);
  // The planted link is no reason to fail: the folder is still accepted.
  EXPECT_FALSE(PrepareDataDir(data));
  EXPECT_EQ(ReadFile(dir / "victim"), "keep me");
  // symlink_status looks at the link itself. A plain exists would follow it to the victim file,
  // which is still there.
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
  // Refusing is not enough; the link's target must not have been emptied or written on the way.
  EXPECT_EQ(ReadFile(dir / "victim"), "keep me");
}

// The lock is held here; the game binary is the second copy.
TEST(DataDir, ASecondCopyOfTheGameOnTheSameFolderExitsTwo) {
  TempDir dir;
  const std::string data = "--data-dir '" + (dir / "d") + "'";
  // A run with nobody holding the folder sets the baseline for the refusals below.
  ASSERT_EQ(RunRimvale("--headless --frames 2 " + data), 0);
  {
    DataDirLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(dir.path / "d", &error)) << error;
    // The second lock is refused even within one process, which a POSIX fcntl record lock would
    // not do, as those never conflict with their own process.
    DataDirLock again;
    EXPECT_FALSE(again.Acquire(dir.path / "d", &error));

    std::string err;
    EXPECT_EQ(RunRimvale("--headless --frames 2 " + data, &err), 2);
    EXPECT_NE(err.find("the game is already running with the data folder"), std::string::npos) << err;
    // Resetting writes to the folder, so it is refused like a second game, even with --yes. The
    // empty input keeps a prompt from waiting.
    EXPECT_EQ(RunRimvale("--reset-progress --yes " + data + " < /dev/null", &err), 2) << err;
    // A tool that only reads runs beside it.
    EXPECT_EQ(RunRimvale("--notifications " + data, &err), 0) << err;
  }
  // The first lock went out of scope with the block, so the folder must be free again.
  EXPECT_EQ(RunRimvale("--headless --frames 2 " + data), 0);
}

}  // namespace

// The default folder follows the XDG rule: a relative XDG_DATA_HOME is ignored, and without a
// usable HOME either the game refuses rather than writing where it was started from.
TEST(DataDir, DefaultFolderFollowsTheXdgRule) {
  struct Case {
    const char* xdg;   // nullptr: unset
    const char* home;
    const char* expected;  // nullptr: refused
  } cases[] = {
      {"/x/data", "/h", "/x/data/rimvale"},
      {"", "/h", "/h/.local/share/rimvale"},
      {"rel/data", "/h", "/h/.local/share/rimvale"},
      {nullptr, "/h", "/h/.local/share/rimvale"},
      {nullptr, nullptr, nullptr},
      {"rel", "", nullptr},
      {nullptr, "relative-home", nullptr},
  };
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because setenv may invalidate what getenv returned; later the old
  // pointers are only tested for null.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  // Null removes the variable, while an empty string sets it to empty; the cases need both.
  auto put = [](const char* name, const char* v) { v ? ::setenv(name, v, 1) : ::unsetenv(name); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    std::string error;
    auto dir = rv::app::ResolveDataDir("", &error);
    if (c.expected) {
      ASSERT_TRUE(dir) << error;
      EXPECT_EQ(dir->string(), c.expected);
    } else {
      EXPECT_FALSE(dir);
      // The refusal must name the option that gets the player out of it.
      EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    }
    // A folder given outright wins in each case, even where the environment offers none.
    EXPECT_EQ(rv::app::ResolveDataDir("/given", &error)->string(), "/given");
  }
  // A variable that was unset before is unset again, not left empty.
  put("XDG_DATA_HOME", oldXdg ? savedXdg.c_str() : nullptr);
  put("HOME", oldHome ? savedHome.c_str() : nullptr);
}

// Starts the game in an empty folder of its own, so a fallback to the current directory would show
// up as a stray file. The variables are removed for the child only.
TEST(DataDir, WithoutHomeTheGameRefusesAndWritesNothingHere) {
  TempDir dir;
  const std::string cmd = "cd '" + dir.path.string() + "' && env -u HOME -u XDG_DATA_HOME SDL_VIDEODRIVER=dummy '" +
                          RIMVALE_BIN + "' --headless --frames 2 2>&1";
  std::string err;
  const int status = rv::testing::RunShell(cmd, &err);
  // Only a normal exit has a status to compare; a crash by signal fails here first.
  ASSERT_TRUE(status != -1 && WIFEXITED(status)) << err;
  EXPECT_EQ(WEXITSTATUS(status), 2) << err;
  EXPECT_NE(err.find("neither XDG_DATA_HOME nor HOME"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_empty(dir.path));
}
