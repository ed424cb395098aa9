// Unreadable store files are moved aside intact and replaced; places where no store can be
// had make Open fail without touching anything.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <regex>

#include "engine/core/Log.h"
#include "tests/engine/prefs/PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;
using rv::PrefStore;
using rv::test::PrefMap;
using rv::test::ReadBytes;
using rv::test::SameSnapshot;
using rv::test::TempDir;
using rv::test::WriteBytes;

// Prepares folders that Open must either recover from or refuse, then compares the files on disk
// with what was there before. The large table pairs a name with a function that leaves a bad store
// behind; one loop records the bytes, opens the store, finds the same bytes under the aside name
// and proves the replacement usable across a reopen. The other tests cover an empty file, aside
// names already in use, paths that are no folder, and read-only places. Random content comes from
// a seeded generator, so a failing case can be repeated with the same bytes.
std::string Garbage(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// A real store with enough keys to span many pages.
void WriteRealStore(const TempDir& dir, int keys) {
  // The local store goes out of scope on return, before a caller edits the file. The ASSERTs here
  // leave just this helper, so callers have to look for a fatal failure themselves.
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  for (int i = 0; i < keys; ++i) {
    s.SetInt("int" + std::to_string(i), i);
    s.SetString("text" + std::to_string(i), "value number " + std::to_string(i * 31));
  }
  ASSERT_TRUE(s.Flush());
}

bool LoggedError(const std::string& a, const std::string& b) {
  for (const auto& line : rv::log::Recent(50))
    if (line.level == rv::log::Level::Error && line.text.find(a) != std::string::npos &&
        line.text.find(b) != std::string::npos)
      return true;
  return false;
}

// SQLite appends these to the database's file name for the write-ahead log, the log's
// shared-memory index and the rollback journal. A log belongs to one particular database, so it
// has to travel with it.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

TEST(PrefStoreRecovery, UnreadableFilesAreMovedAsideAndReplaced) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> make;
  };
  const Case cases[] = {
      {"random garbage", [](const TempDir& d) { WriteBytes(d.store(), Garbage(20000, 1)); }},
      {"truncated to half",
       [](const TempDir& d) {
         // Half of more than 40000 bytes still holds the whole first page of 4096, so the file
         // keeps a good header and the loss shows only in the pages behind it.
         WriteRealStore(d, 3000);
         auto size = fs::file_size(d.store());
         ASSERT_GT(size, 40000u);
         fs::resize_file(d.store(), size / 2);
       }},
      {"one byte of a key changed",
       [](const TempDir& d) {
         {
           PrefStore s;
           ASSERT_TRUE(s.Open(d.path()));
           // Bytewise the keys sort as Coins, Mode, Score_LEVELS, birdbought3, capitals first.
           // Turning the S into z gives zcore_LEVELS, which belongs after birdbought3 but still
           // sits before it, while lengths and page structure stay valid.
           for (const char* k : {"Coins", "Mode", "Score_LEVELS", "birdbought3"}) s.SetInt(k, 7);
           ASSERT_TRUE(s.Flush());
         }
         // Read after the inner scope has ended the store, so that the keys are in the main file
         // and not just in its log.
         std::string bytes = ReadBytes(d.store());
         const size_t at = bytes.find("Score_LEVELS");
         ASSERT_NE(at, std::string::npos);
         // A second copy of the key would leave it open which one the tree uses, and the edit
         // might then damage nothing that matters.
         ASSERT_EQ(bytes.find("Score_LEVELS", at + 1), std::string::npos);
         bytes[at] = 'z';  // the quick check does not look at key order
         WriteBytes(d.store(), bytes);
       }},
      {"one byte short",
       [](const TempDir& d) {
         // The file length is no longer a whole number of pages, though nearly all the content is
         // still there.
         WriteRealStore(d, 3);
         fs::resize_file(d.store(), fs::file_size(d.store()) - 1);
       }},
      {"the store's mark on looser tables",
       [](const TempDir& d) {
         // The id and version are set by hand, but the columns have no declared types and the one
         // value is NULL. A check that trusts the marks alone would accept this file.
         rv::test::ExecRaw(d.store(),
                           "PRAGMA application_id=1381388358; PRAGMA user_version=1;"
                           "CREATE TABLE prefs(key, value);"
                           "INSERT INTO prefs VALUES('Coins', NULL);");
       }},
      {"damaged page header",
       [](const TempDir& d) {
         WriteRealStore(d, 3000);
         std::string bytes = ReadBytes(d.store());
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Offset 8192 is the start of the third page, where its b-tree header lies. The byte 0xff
         // is no valid page type, and the size check above makes sure that the page exists.
         for (size_t i = 0; i < 12; ++i) bytes[size_t{2} * 4096 + i] = '\xff';
         WriteBytes(d.store(), bytes);
       }},
      {"another program's database",
       [](const TempDir& d) {
         // A sound SQLite file that lacks the prefs table. It must survive under the aside name,
         // since its rows belong to someone else.
         rv::test::ExecRaw(d.store(),
                           "CREATE TABLE scores(name TEXT, points INT);"
                           "INSERT INTO scores VALUES('ann', 3);");
       }},
      {"store of an unknown version",
       [](const TempDir& d) {
         WriteRealStore(d, 3);
         rv::test::ExecRaw(d.store(), "PRAGMA user_version=7;");
       }},
      {"a value of a foreign type",
       [](const TempDir& d) {
         WriteRealStore(d, 3);
         // One row of a type the store does not know condemns the whole file: the six good rows
         // move aside with it, and the replacement starts empty.
         rv::test::ExecRaw(d.store(), "INSERT INTO prefs VALUES('blob', x'00ff');");
       }},
      {"an integer beyond 32 bits",
       [](const TempDir& d) {
         WriteRealStore(d, 3);
         // This is 2 to the power 32; cut down to 32 bits it would silently read as 0.
         rv::test::ExecRaw(d.store(), "INSERT INTO prefs VALUES('big', 4294967296);");
       }},
      {"damaged store with its log",
       [](const TempDir& d) {
         WriteRealStore(d, 3000);
         // A commit still in the log only: closing this connection leaves the log behind.
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(d.store().c_str(), &db), SQLITE_OK);
         // Without this setting, closing the last connection would copy the log into the database
         // and delete it, and the case would have no log to move.
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         ASSERT_EQ(
             sqlite3_exec(db, "INSERT INTO prefs VALUES('zzz', 1)", nullptr, nullptr, nullptr),
             SQLITE_OK);
         sqlite3_close(db);
         // SQLite can rebuild this index from the log. It has to go because the test below
         // compares companions byte for byte and insists that none of them is an index.
         fs::remove(d.store().string() + "-shm");
         ASSERT_GT(fs::file_size(d.store().string() + "-wal"), 0u);
         std::string bytes = ReadBytes(d.store());
         for (size_t i = 0; i < 12; ++i) bytes[size_t{2} * 4096 + i] = '\xff';
         WriteBytes(d.store(), bytes);
       }},
      {"garbage with stale journal and log",
       [](const TempDir& d) {
         // Three seeds and three sizes give each file its own bytes, so companions swapped during
         // the move would be noticed.
         WriteBytes(d.store(), Garbage(8192, 2));
         WriteBytes(fs::path(d.store().string() + "-wal"), Garbage(5000, 3));
         WriteBytes(fs::path(d.store().string() + "-journal"), Garbage(700, 4));
       }},
  };
  // The pattern ends right after the time stamp, so a counter such as "-1" fails the match: in a
  // fresh folder no aside name can be in use yet.
  const std::regex asideName(R"(prefs\.sqlite3\.corrupt-(\d{8}T\d{6}Z))");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir);
    // An ASSERT inside a case's function returns from that function only; without this check the
    // loop would go on with a half-made store.
    if (testing::Test::HasFatalFailure()) return;
    std::map<std::string, std::string> before;  // suffix -> bytes
    before[""] = ReadBytes(dir.store());
    for (const char* x : kCompanions)
      if (fs::exists(dir.store().string() + x)) before[x] = ReadBytes(dir.store().string() + x);
    ASSERT_EQ(before.count("-shm"), 0u) << "the index is rebuilt on open, so its bytes may change";

    // Taken just before and just after Open, the two stamps bracket the one in the aside name.
    // Their fixed width makes comparing them as strings the same as comparing times.
    const std::string t0 = rv::test::UtcStampAt(std::time(nullptr));
    PrefStore s;
    std::string err;
    testing::internal::CaptureStderr();
    bool ok = s.Open(dir.path(), &err);
    // The capture ends before the ASSERT on the result, which would otherwise leave the function
    // with stderr still redirected.
    std::string stderrText = testing::internal::GetCapturedStderr();
    const std::string t1 = rv::test::UtcStampAt(std::time(nullptr));
    ASSERT_TRUE(ok) << err;

    const fs::path aside = s.movedAside();
    std::smatch m;
    const std::string name = aside.filename().string();
    ASSERT_TRUE(std::regex_match(name, m, asideName)) << aside;
    EXPECT_EQ(aside.parent_path(), dir.path());
    EXPECT_GE(m[1].str(), t0);
    EXPECT_LE(m[1].str(), t1);
    // Moved, not copied or altered, with its companions next to it under matching names.
    for (const auto& [suffix, bytes] : before)
      EXPECT_EQ(ReadBytes(aside.string() + suffix), bytes) << "file " << suffix;
    EXPECT_NE(stderrText.find(dir.store().string()), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find(aside.string()), std::string::npos) << stderrText;
    EXPECT_TRUE(LoggedError(dir.store().string(), aside.string()));

    // The fresh store works and is not mistaken for a bad one next time.
    EXPECT_TRUE(s.Snapshot().empty());
    s.SetInt("Hit", 5);
    s.SetString("name", "fresh");
    ASSERT_TRUE(s.Flush());
    s.Close();
    // Only the fresh database is left where the store lives (its log goes at close).
    for (const char* x : kCompanions) EXPECT_FALSE(fs::exists(dir.store().string() + x)) << x;
    PrefStore again;
    ASSERT_TRUE(again.Open(dir.path(), &err)) << err;
    EXPECT_TRUE(again.movedAside().empty());
    EXPECT_TRUE(SameSnapshot(again.Snapshot(), {{"Hit", 5}, {"name", std::string("fresh")}}));
  }
}

TEST(PrefStoreRecovery, EmptyFileBecomesAStoreInPlace) {
  TempDir dir;
  // SQLite takes a file of zero length for an empty database, so there is nothing worth moving
  // aside.
  WriteBytes(dir.store(), "");
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_TRUE(s.movedAside().empty());
  s.SetInt("a", 1);
  EXPECT_TRUE(s.Flush());
}

TEST(PrefStoreRecovery, AsideNameTakenGetsACounter) {
  TempDir dir;
  // Every name the next seconds could give is taken, so the store must pick "-1".
  const std::time_t now = std::time(nullptr);
  std::vector<fs::path> taken;
  for (int i = 0; i < 30; ++i) {
    taken.push_back(dir.path() / ("prefs.sqlite3.corrupt-" + rv::test::UtcStampAt(now + i)));
    WriteBytes(taken.back(), "older " + std::to_string(i));
  }
  const std::string garbage = Garbage(4096, 5);
  WriteBytes(dir.store(), garbage);
  PrefStore s;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(s.Open(dir.path()));
  testing::internal::GetCapturedStderr();
  const fs::path aside = s.movedAside();
  bool matched = false;
  // The store reads the clock itself, perhaps a second or more after the test did, so any of the
  // 30 stamps followed by the counter is right.
  for (const auto& t : taken) matched |= aside == fs::path(t.string() + "-1");
  EXPECT_TRUE(matched) << aside;
  EXPECT_EQ(ReadBytes(aside), garbage);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(ReadBytes(taken[i]), "older " + std::to_string(i));
}

TEST(PrefStoreRecovery, NoFolderGivesFalseAndNamesThePath) {
  TempDir dir;
  const fs::path missing = dir.path() / "no" / "such";
  const fs::path file = dir.path() / "plain-file";
  WriteBytes(file, "not a folder");
  // The first path lacks even its parent, the second is an ordinary file. Open must not create
  // folders to help itself, which the check after the loop confirms.
  for (const fs::path& where : {missing, file}) {
    SCOPED_TRACE(where.string());
    PrefStore s;
    std::string err;
    EXPECT_FALSE(s.Open(where, &err));
    EXPECT_FALSE(s.isOpen());
    EXPECT_NE(err.find(where.string()), std::string::npos) << err;
  }
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(ReadBytes(file), "not a folder");
}

// File permissions only bind without root rights, so these run in a child process that
// drops them.
TEST(PrefStoreRecovery, UnwritablePlacesGiveFalseAndTouchNothing) {
  struct Case {
    const char* name;
    bool withStore;   // a good store is already there
    bool lockFolder;  // folder read-only
    bool lockFile;    // store file read-only
  };
  const Case cases[] = {
      {"read-only empty folder", false, true, false},
      {"read-only folder with a store", true, true, false},
      {"read-only store file", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.withStore) WriteRealStore(dir, 20);
    const std::string storeBytes = c.withStore ? ReadBytes(dir.store()) : "";
    // Set after the store has been written, because mode 0555 allows reading and entering the
    // folder but no new files. SQLite needs to create its log or journal beside the database, so a
    // writable store file does not help there.
    fs::permissions(dir.path(), c.lockFolder ? fs::perms(0555) : fs::perms(0777));
    // Writable for the child unless locked, so that only the folder is in the way.
    if (c.withStore) fs::permissions(dir.store(), c.lockFile ? fs::perms(0444) : fs::perms(0666));

    std::string output;
    // Expectations that fail in the child would not reach this process, so the result travels as
    // an exit code: 0 for a refusal that names the folder, 1 if Open succeeded, 2 if the path is
    // absent from the error, 3 if the pipe write failed. The error text itself arrives in output.
    int code = rv::test::RunUnprivileged(
        [&](int fd) {
          PrefStore s;
          std::string err;
          testing::internal::CaptureStderr();
          bool ok = s.Open(dir.path(), &err);
          testing::internal::GetCapturedStderr();
          if (write(fd, err.data(), err.size()) < 0) return 3;
          if (ok) return 1;
          return err.find(dir.path().string()) == std::string::npos ? 2 : 0;
        },
        output);
    ASSERT_NE(code, 100) << "could not drop root rights";
    EXPECT_EQ(code, 0) << "Open: " << (code == 1 ? "succeeded" : "error without the path") << ": "
                       << output;
    // Unlocked again so that the folder can be listed here and emptied afterwards.
    fs::permissions(dir.path(), fs::perms(0777));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    // At most one name is expected, so the unspecified order of the directory listing does not
    // matter. A leftover log, journal or aside file would show up as an extra name.
    EXPECT_EQ(names,
              c.withStore ? std::vector<std::string>{"prefs.sqlite3"} : std::vector<std::string>{});
    if (c.withStore) {
      EXPECT_EQ(ReadBytes(dir.store()), storeBytes);
    }
  }
}

}  // namespace
