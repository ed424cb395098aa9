/*
 * Checks the SQLite file in which the desktop build records notifications, shares and similar
 * requests. An Outbox is given a folder and then used directly; there is no separate open call,
 * and an empty path() shows that it is working in memory. The static ReadNotifications is the
 * reading side for another process and neither creates nor repairs the file. The tests keep two
 * failures apart: a damaged file is moved aside, but a locked one stays in place because its
 * contents are still good.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

#include "platform/desktop/Outbox.h"
#include "tests/support/RunBinary.h"

namespace {
using rv::platform::Outbox;
using rv::platform::ScheduledNotification;

ScheduledNotification Reminder(int32_t id, int64_t due, std::string message) {
  ScheduledNotification n;
  n.id = id;
  n.dueUnixMs = due;
  // The delay is given the same number as the due time; these tests order and check by due time
  // only.
  n.delayMs = due;
  n.title = "Rimvale";
  n.message = std::move(message);
  n.color = 0xFF4444;
  // The lights flag is not set here, so the reopen test can tell set flags from unset ones.
  n.sound = n.vibrate = true;
  return n;
}

TEST(Outbox, NotificationsSurviveAReopenAndCancelByIdRemovesEveryOne) {
  rv::testing::TempDir dir;
  {
    Outbox box;
    box.SetDataDirectory(dir.path);
    // Added out of due order and with id 1 used twice: ids are not unique, so the second entry
    // must not replace the first.
    ASSERT_TRUE(box.AddNotification(Reminder(1, 3000, "later")));
    ASSERT_TRUE(box.AddNotification(Reminder(2, 1000, "other id")));
    ASSERT_TRUE(box.AddNotification(Reminder(1, 2000, "sooner")));
    EXPECT_EQ(box.path(), dir.path / Outbox::kFileName);
  }
  Outbox box;
  box.SetDataDirectory(dir.path);
  auto list = box.Notifications();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].message, "other id");  // soonest first
  EXPECT_EQ(list[1].message, "sooner");
  EXPECT_EQ(list[2].color, 0xFF4444);
  EXPECT_TRUE(list[2].sound && list[2].vibrate && !list[2].lights);

  // The return value is the number removed, here both entries with id 1. Repeating the call is
  // harmless and gives 0.
  EXPECT_EQ(box.CancelNotifications(1), 2);
  EXPECT_EQ(box.CancelNotifications(1), 0);
  list = box.Notifications();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, 2);

  // Another process reads what this one wrote, without changing it.
  std::string error;
  auto read = Outbox::ReadNotifications(dir.path, &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0].message, "other id");
}

TEST(Outbox, ADamagedFileIsKeptAsideAndReadingItSaysWhy) {
  rv::testing::TempDir dir;
  const auto file = dir.path / Outbox::kFileName;
  rv::testing::WriteFile(file.string(), "this is not a database, it is a note to self");

  std::string error;
  // A failed read leaves the damaged file as it was; the box below is what moves it aside, with
  // its text unchanged.
  EXPECT_FALSE(Outbox::ReadNotifications(dir.path, &error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;

  Outbox box;
  box.SetDataDirectory(dir.path);
  EXPECT_TRUE(box.AddShare({1, "send", "image/png", "#Rimvale", "", "content://x", "", ""}));
  ASSERT_FALSE(box.movedAside().empty());
  EXPECT_EQ(rv::testing::ReadFile(box.movedAside().string()), "this is not a database, it is a note to self");
  EXPECT_EQ(box.Shares().size(), 1u);

  rv::testing::TempDir empty;
  auto none = Outbox::ReadNotifications(empty.path, &error);
  // No file means an empty list, not an error. A missing optional is kept for a file that exists
  // but cannot be read.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_FALSE(std::filesystem::exists(empty.path / Outbox::kFileName)) << "listing creates nothing";
}

TEST(Outbox, AFileLockedByAnotherProcessIsLeftWhereItIs) {
  rv::testing::TempDir dir;
  {
    Outbox box;
    box.SetDataDirectory(dir.path);
    ASSERT_TRUE(box.AddNotification(Reminder(7, 5000, "kept")));
  }
  // Another connection holds the file exclusively for longer than the outbox waits.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path / Outbox::kFileName).c_str(), &other), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    Outbox box;
    box.SetDataDirectory(dir.path);
    EXPECT_TRUE(box.AddShare({1, "send", "text/plain", "#Rimvale", "", "", "", ""}));  // in memory
    EXPECT_TRUE(box.movedAside().empty());
    EXPECT_TRUE(box.path().empty());
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  // In exclusive locking mode SQLite keeps the file lock after COMMIT, so the close is what lets
  // the last box open the file.
  sqlite3_close(other);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path))
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
  Outbox box;
  box.SetDataDirectory(dir.path);
  auto list = box.Notifications();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].message, "kept");
}

}  // namespace
