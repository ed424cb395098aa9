// Semantics of the preference store against real files: round trips, pending writes, deletes,
// type rules and a failing commit.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "tests/engine/prefs/PrefTestSupport.h"

namespace {

using rv::PrefStore;
using rv::test::PrefMap;
using rv::test::SameSnapshot;
using rv::test::TempDir;

// Checks what the store returns against what a second store object reads from the same folder,
// which shows whether a value was merely pending or had reached the file. Most tests follow one
// path: open a temporary folder, write, perhaps flush, let the store go out of scope, then compare
// a snapshot taken through a reopen. The rest cover a store with no file behind it, a commit
// blocked by another connection, and a trial whose writes are thrown away. The reopen also demands
// that nothing was moved aside, so a file the store itself wrote must pass its own checks.
PrefMap Reopened(const TempDir& dir) {
  PrefStore s;
  std::string err;
  EXPECT_TRUE(s.Open(dir.path(), &err)) << err;
  EXPECT_TRUE(s.movedAside().empty()) << s.movedAside();
  return s.Snapshot();
}

// The variant's alternatives are int32, float and string in that order, and its index picks the
// setter, so a value is written with exactly the type it holds. Nothing is flushed here; the
// caller decides that.
void Write(PrefStore& s, const PrefMap& values) {
  for (const auto& [k, v] : values) {
    switch (v.index()) {
      case 0: s.SetInt(k, std::get<int32_t>(v)); break;
      case 1: s.SetFloat(k, std::get<float>(v)); break;
      default: s.SetString(k, std::get<std::string>(v)); break;
    }
  }
}

TEST(PrefStore, EveryTypeRoundTripsExactlyAcrossReopen) {
  const float inf = std::numeric_limits<float>::infinity();
  std::string bytes;
  // Starts at 1 to leave out NUL, which gives 255 different bytes.
  for (int c = 1; c < 256; ++c) bytes.push_back(static_cast<char>(c));
  const PrefMap values = {
      {"int_zero", 0},
      {"int_neg", -1},
      {"int_min", INT32_MIN},
      {"int_max", INT32_MAX},
      {"birdbought7", 1},
      {"float_zero", 0.f},
      {"float_negzero", -0.f},
      {"float_tenth", 0.1f},
      {"float_integral", 3.f},  // must come back as a float, not an int
      {"float_big", 16777216.f},
      {"float_max", FLT_MAX},
      {"float_lowest", -FLT_MAX},
      {"float_denorm", std::numeric_limits<float>::denorm_min()},
      {"float_inf", inf},
      {"float_neginf", -inf},
      {"text_empty", std::string()},
      {"text_plain", std::string("Blue Ball")},
      {"text_quotes", std::string("it's \"quoted\"'); DROP TABLE prefs;--")},
      {"text_utf8", std::string("Zo\xc3\xab \xf0\x9f\x8f\x80 \xe6\x97\xa5\xe6\x9c\xac")},
      {"text_bytes", bytes},  // every byte but NUL, not valid UTF-8
      {"text_long", std::string(200000, 'x')},
      {"text_number", std::string("42")},
      {"", std::string("empty key")},
      {"key with 'quotes' and \"more\"", 5},
      {"\xc3\xa9t\xc3\xa9", 2.5f},
  };
  TempDir dir;
  {
    PrefStore s;
    std::string err;
    ASSERT_TRUE(s.Open(dir.path(), &err)) << err;
    EXPECT_TRUE(s.isOpen());
    EXPECT_EQ(s.path(), dir.store());
    Write(s, values);
    EXPECT_TRUE(s.hasPendingWrites());
    ASSERT_TRUE(s.Flush());
    EXPECT_FALSE(s.hasPendingWrites());
  }
  EXPECT_TRUE(SameSnapshot(Reopened(dir), values));
  // Overwriting with other values of every type lands too.
  PrefMap changed = values;
  changed["int_zero"] = 12;
  // 0.f and -0.f are equal under == but differ in the sign bit, so a store that skipped writes
  // comparing equal would lose this change.
  changed["float_negzero"] = 0.f;
  changed["text_plain"] = std::string("Red Ball");
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    Write(s, changed);
    ASSERT_TRUE(s.Flush());
  }
  // The second round wrote over existing rows, so this shows that a set replaces a stored value as
  // well as adding a new one.
  EXPECT_TRUE(SameSnapshot(Reopened(dir), changed));
}

// Starting from a flushed base, each case's writes are visible at once; flushed they survive a
// reopen exactly, unflushed the reopened store is the base again.
TEST(PrefStore, PendingWritesAndDeletes) {
  const PrefMap base = {{"a", 1}, {"b", 2.5f}, {"c", std::string("x")}};
  struct Case {
    const char* name;
    // Runs on a store whose base is already in the file, so a delete has to hide a flushed value
    // and not merely cancel a pending one.
    std::function<void(PrefStore&)> ops;
    PrefMap want;
  };
  const Case cases[] = {
      {"set new and changed",
       [](PrefStore& s) {
         s.SetInt("a", 2);
         s.SetInt("d", 4);
       },
       {{"a", 2}, {"b", 2.5f}, {"c", std::string("x")}, {"d", 4}}},
      {"delete key", [](PrefStore& s) { s.DeleteKey("b"); }, {{"a", 1}, {"c", std::string("x")}}},
      {"delete missing key", [](PrefStore& s) { s.DeleteKey("zz"); }, base},
      {"delete then set again",
       [](PrefStore& s) {
         // The value set is the one already in the file. The later set must still replace the
         // pending delete; if the delete survived, "a" would be gone after the flush.
         s.DeleteKey("a");
         s.SetInt("a", 1);
       },
       base},
      {"set then delete",
       [](PrefStore& s) {
         // The key has never been in the file, so the delete has to cancel the pending set and
         // then find no row to remove.
         s.SetInt("d", 4);
         s.DeleteKey("d");
       },
       base},
      {"delete all", [](PrefStore& s) { s.DeleteAll(); }, {}},
      {"delete all then set",
       [](PrefStore& s) {
         // The wipe must be carried out before the two sets at commit time; in the other order it
         // would take them away again.
         s.DeleteAll();
         s.SetInt("a", 1);
         s.SetInt("e", 5);
       },
       {{"a", 1}, {"e", 5}}},
      {"set then delete all",
       [](PrefStore& s) {
         // The reverse order: the wipe also has to discard writes still pending from before it, or
         // "d" would come back with the flush.
         s.SetInt("d", 4);
         s.DeleteAll();
       },
       {}},
      {"type change",
       [](PrefStore& s) {
         s.SetString("a", "now text");
         s.SetInt("c", 3);
       },
       {{"a", std::string("now text")}, {"b", 2.5f}, {"c", 3}}},
  };
  for (const Case& c : cases) {
    for (bool flush : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (flush ? ", flushed" : ", unflushed"));
      TempDir dir;
      {
        PrefStore s;
        ASSERT_TRUE(s.Open(dir.path()));
        Write(s, base);
        ASSERT_TRUE(s.Flush());
        c.ops(s);
        EXPECT_TRUE(SameSnapshot(s.Snapshot(), c.want));
        // HasKey is asked about each base key, including those the case deleted, because it must
        // agree with the snapshot while the delete is still pending.
        for (const auto& [k, v] : base) EXPECT_EQ(s.HasKey(k), c.want.count(k) == 1) << k;
        if (flush) {
          ASSERT_TRUE(s.Flush());
        }
      }
      // The inner scope ended without Close, so the unflushed runs also show that destroying a
      // store does not commit what is pending.
      EXPECT_TRUE(SameSnapshot(Reopened(dir), flush ? c.want : base));
    }
  }
}

TEST(PrefStore, FlushesAccumulateAndCloseDropsOnlyTheUnflushed) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  s.SetInt("first", 1);
  ASSERT_TRUE(s.Flush());
  s.SetInt("second", 2);
  ASSERT_TRUE(s.Flush());
  s.SetInt("third", 3);
  // "third" is dropped here, while the two separate flushes before it both stay in the file.
  s.Close();
  EXPECT_FALSE(s.isOpen());
  EXPECT_TRUE(s.Snapshot().empty());
  EXPECT_TRUE(SameSnapshot(Reopened(dir), {{"first", 1}, {"second", 2}}));
  // The same object opens again.
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.GetInt("second"), 2);
}

TEST(PrefStore, TypeRules) {
  // Neither this nor the defaults -3 and "dflt" used below equals a stored or converted value, so
  // a default that comes back cannot pass for a conversion.
  const float def = -9.5f;
  // One stored value and what each getter should make of it. An int can be read as a float, but a
  // float is not read as an int even when it is whole, and text such as "12" is not parsed.
  struct Row {
    const char* key;
    PrefStore::Value stored;
    std::optional<int32_t> asInt;  // nullopt: the default
    std::optional<float> asFloat;
    std::optional<std::string> asText;
  };
  const Row rows[] = {
      {"int", 7, 7, 7.f, std::nullopt},
      {"int_wide", 16777217, 16777217, 16777216.f, std::nullopt},  // nearest float
      {"int_min", INT32_MIN, INT32_MIN, -2147483648.f, std::nullopt},
      {"float", 2.75f, std::nullopt, 2.75f, std::nullopt},
      {"float_integral", 4.f, std::nullopt, 4.f, std::nullopt},
      {"text", std::string("hello"), std::nullopt, std::nullopt, std::string("hello")},
      {"text_number", std::string("12"), std::nullopt, std::nullopt, std::string("12")},
  };
  // Called twice: once while the final values are pending over flushed ones of another type, and
  // once after they have been read back from the file.
  auto check = [&](const PrefStore& s) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.key);
      EXPECT_TRUE(s.HasKey(r.key));
      EXPECT_EQ(s.GetInt(r.key, -3), r.asInt.value_or(-3));
      EXPECT_EQ(s.GetFloat(r.key, def), r.asFloat.value_or(def));
      EXPECT_EQ(s.GetString(r.key, "dflt"), r.asText.value_or("dflt"));
    }
    EXPECT_FALSE(s.HasKey("missing"));
    EXPECT_EQ(s.GetInt("missing", -3), -3);
    EXPECT_EQ(s.GetFloat("missing", def), def);
    EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetString("missing"), "");
  };
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    // Written first with another type: the last write decides the type.
    for (const Row& r : rows) r.stored.index() == 2 ? s.SetInt(r.key, 1) : s.SetString(r.key, "x");
    // Puts the first types into the file, so that the writes that follow must change the type of
    // existing rows.
    ASSERT_TRUE(s.Flush());
    for (const Row& r : rows) Write(s, {{r.key, r.stored}});
    check(s);
    ASSERT_TRUE(s.Flush());
  }
  PrefStore reopened;
  ASSERT_TRUE(reopened.Open(dir.path()));
  check(reopened);
}

TEST(PrefStore, NaNIsRefusedAndLeavesTheOldValue) {
  PrefStore s;
  s.SetFloat("speed", 1.5f);
  // SQLite stores a NaN as NULL, which is none of the store's three types, so the setter has to
  // turn it away before it becomes a pending write.
  s.SetFloat("speed", std::nanf(""));
  s.SetFloat("fresh", std::nanf(""));
  EXPECT_EQ(s.GetFloat("speed"), 1.5f);
  EXPECT_FALSE(s.HasKey("fresh"));
}

TEST(PrefStore, NeverOpenedStoreLivesInMemory) {
  PrefStore s;
  EXPECT_FALSE(s.isOpen());
  EXPECT_TRUE(s.path().empty());
  s.SetInt("Hit", 3);
  s.SetString("name", "x");
  EXPECT_TRUE(s.hasPendingWrites());
  // Without a file a flush has nothing to commit to, yet it reports success and clears the pending
  // state, so callers need no special case for a store that was never opened.
  EXPECT_TRUE(s.Flush());
  EXPECT_FALSE(s.hasPendingWrites());
  s.DeleteKey("name");
  EXPECT_TRUE(s.Flush());
  EXPECT_TRUE(SameSnapshot(s.Snapshot(), {{"Hit", 3}}));
  s.DeleteAll();
  EXPECT_TRUE(s.Flush());
  EXPECT_TRUE(s.Snapshot().empty());
}

TEST(PrefStore, OpeningDropsWhatTheStoreHeldBefore) {
  TempDir a, b;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(a.path()));
    s.SetInt("in_a", 1);
    ASSERT_TRUE(s.Flush());
  }
  PrefStore s;
  s.SetInt("memory_only", 1);
  // What was set in memory is neither merged into the opened store nor kept beside it.
  ASSERT_TRUE(s.Open(a.path()));
  EXPECT_TRUE(SameSnapshot(s.Snapshot(), {{"in_a", 1}}));
  s.SetInt("unflushed_a", 2);
  // Opened without a Close in between. The pending write for the first folder must not leak into
  // the second, nor be committed to the first on the way out.
  ASSERT_TRUE(s.Open(b.path()));
  EXPECT_TRUE(s.Snapshot().empty());
  EXPECT_FALSE(s.hasPendingWrites());
  EXPECT_TRUE(SameSnapshot(Reopened(a), {{"in_a", 1}}));
}

// Another connection holding the write lock makes the commit fail: the flush reports it, keeps
// every write pending and visible, and a later flush commits them all.
TEST(PrefStore, FailedFlushKeepsTheWritesForTheNextTry) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  s.SetInt("kept", 1);
  ASSERT_TRUE(s.Flush());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.store().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without waiting for a first write, so the flush below
  // is certain to find it held.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  s.SetInt("coins", 40);
  s.SetString("name", "it's");
  // A delete among the sets shows that a failed commit keeps removals pending too, not just new
  // values.
  s.DeleteKey("kept");
  EXPECT_FALSE(s.Flush());
  EXPECT_TRUE(s.hasPendingWrites());
  bool logged = false;
  for (const auto& line : rv::log::Recent(20))
    logged |= line.level == rv::log::Level::Error &&
              line.text.find(dir.store().string()) != std::string::npos &&
              line.text.find("flush failed") != std::string::npos;
  EXPECT_TRUE(logged);
  const PrefMap want = {{"coins", 40}, {"name", std::string("it's")}};
  EXPECT_TRUE(SameSnapshot(s.Snapshot(), want));

  // Frees the lock without having changed anything, so the next flush differs from the failed one
  // only in that it can get the lock.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(s.Flush());
  EXPECT_FALSE(s.hasPendingWrites());
  s.Close();
  EXPECT_TRUE(SameSnapshot(Reopened(dir), want));
}

}  // namespace

namespace {

TEST(PrefStore, TrialPlaysInMemoryAndPutsEverythingBack) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  s.SetInt("Hit", 40);
  s.SetString("Name", "kept");
  s.SetInt("Pending", 7);  // unflushed: the trial commits it first
  s.Flush();
  // Left pending on purpose: the file says 7 and memory says 8 when the trial begins, and 8 is the
  // value that has to survive.
  s.SetInt("Pending", 8);
  const PrefMap before = {{"Hit", 40}, {"Name", std::string("kept")}, {"Pending", 8}};

  ASSERT_TRUE(s.BeginTrial());
  // The refused second call must leave the running trial as it was, for the writes below still
  // belong to it.
  EXPECT_FALSE(s.BeginTrial());  // one at a time
  s.SetInt("Hit", 900);
  s.DeleteKey("Name");
  s.SetFloat("Best", 3.5f);
  EXPECT_EQ(s.GetInt("Hit"), 900);  // the trial reads its own writes
  // During a trial a flush reports success although the file stays as it was, so code under trial
  // runs the same way as outside one.
  EXPECT_TRUE(s.Flush());
  EXPECT_TRUE(SameSnapshot(Reopened(dir), before));  // nothing of the trial reached the file
  // Empties the store just before the end, so whatever is there afterwards was put back by
  // EndTrial and is no remnant of the trial.
  s.DeleteAll();
  s.EndTrial();

  EXPECT_FALSE(s.inTrial());
  EXPECT_TRUE(SameSnapshot(s.Snapshot(), before));
  // The 8 was committed when the trial began, so putting the old values back leaves nothing to
  // write.
  EXPECT_FALSE(s.hasPendingWrites());
  s.SetInt("Hit", 41);  // writes after the trial land again
  EXPECT_TRUE(s.Flush());
  EXPECT_EQ(Reopened(dir).at("Hit"), PrefStore::Value(41));
}

}  // namespace
