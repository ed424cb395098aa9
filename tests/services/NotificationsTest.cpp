/*
 * Checks reminders from the game's side down to the desktop outbox: ZNotificationMgr or a pausing
 * ZGameMgr schedules them, the installed desktop service records them, and the tests read them
 * back through the service, the outbox or the text listing. The fixture gives each test its own
 * folder and installs the service before the test body runs. Pause and resume are queued on the
 * engine and take effect during the next Frame, so a frame follows each of them before anything is
 * checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "engine/core/Engine.h"
#include "foundation/ZGameMgr.h"
#include "platform/desktop/DesktopNotificationService.h"
#include "platform/desktop/Outbox.h"
#include "scene/GameSettings.h"
#include "services/NotificationList.h"
#include "services/ZNotificationMgr.h"
#include "tests/support/RunBinary.h"
#include "services/OutsideServices.h"

namespace {
using rv::platform::ScheduledNotification;

// Wall-clock milliseconds since the Unix epoch, the same scale as dueUnixMs, so the two can be
// compared directly.
int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The desktop service over an outbox in a folder of the test's own.
struct NotificationsTest : ::testing::Test {
  rv::testing::TempDir dir;
  rv::platform::Outbox outbox;
  // Optional so that it can be built in SetUp, after the outbox has been given its directory.
  std::optional<rv::platform::DesktopNotificationService> service;
  void SetUp() override {
    outbox.SetDataDirectory(dir.path);
    service.emplace(&outbox);
    rv::platform::NotificationService::Install(&*service);
  }
  // Runs before the fixture's members are destroyed, so the installed pointer is withdrawn while
  // the service still exists.
  void TearDown() override { rv::platform::NotificationService::Install(nullptr); }
};

TEST_F(NotificationsTest, AReminderIsScheduledWithItsDelayInMinutes) {
  rv::Engine engine;
  // Taken before scheduling; together with a second reading afterwards it brackets the due time,
  // whose exact millisecond can't be known.
  const int64_t before = NowMs();
  ZNotificationMgr::Instance()->AddNotification("Come back!", 120);
  const auto pending = service->Pending();
  ASSERT_EQ(pending.size(), 1u);
  const ScheduledNotification& n = pending[0];
  EXPECT_EQ(n.id, 1);
  EXPECT_EQ(n.delayMs, 7200000) << "120 minutes, not 120 ten-second units";
  EXPECT_GE(n.dueUnixMs, before + 7200000);
  EXPECT_LE(n.dueUnixMs, NowMs() + 7200000);
  EXPECT_EQ(n.title, ZNotificationMgr::notificationTitle);
  EXPECT_EQ(n.message, "Come back!");
  EXPECT_EQ(n.ticker, "Come back!");
  EXPECT_TRUE(n.sound && n.vibrate && n.lights);
  EXPECT_EQ(n.bigIcon, "");
  EXPECT_EQ(n.smallIcon, "notify_icon_small");
  EXPECT_EQ(n.color, 0xFF4444);
  EXPECT_EQ(n.executeMode, static_cast<int32_t>(NotificationExecuteMode::Inexact));
  EXPECT_EQ(n.activity, ZNotificationMgr::mainActivityClassName);
}

TEST_F(NotificationsTest, SevenRemindersOnGoingAwayAllClearedOnReturnAndListed) {
  rv::Engine engine;
  ZGameMgr* mgr = engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>();
  mgr->m_services = &OutsideServices::Get();
  rv::scene::ApplyGameSettings(*mgr);
  // Set after ApplyGameSettings so that this value is the one in force; 60 minutes is then the
  // first of the seven delays.
  mgr->NOTIFICATION_TIME = 60;
  engine.Frame(1.f / 60);
  engine.QueueApplicationPause(true);
  engine.Frame(1.f / 60);
  auto pending = outbox.Notifications();
  ASSERT_EQ(pending.size(), 7u);
  const int64_t minutes[] = {60, 120, 240, 720, 1200, 1680, 2040};  // listed soonest first
  for (size_t i = 0; i < pending.size(); ++i) {
    // Minutes become milliseconds: the last entry, 2040, must give 122400000.
    EXPECT_EQ(pending[i].delayMs, minutes[i] * 60000) << i;
    EXPECT_EQ(pending[i].id, 1);
  }

  // What `rimvale --notifications` prints: id, due time, title, message.
  std::ostringstream out;
  EXPECT_EQ(rv::services::ListNotifications(dir.path, out), 0);
  std::istringstream lines(out.str());
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    std::vector<std::string> fields;
    std::stringstream f(line);
    // Splits at tabs, so a title or message with a tab in it would break the count of four fields.
    for (std::string field; std::getline(f, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 4u) << line;
    EXPECT_EQ(fields[0], "1");
    EXPECT_EQ(fields[1].size(), 19u) << fields[1];  // YYYY-MM-DD HH:MM:SS
    EXPECT_EQ(fields[2], ZNotificationMgr::notificationTitle);
    // The count starts at 1, so the second line, due after 120 minutes, is the one with the
    // instant message; the other six share the ordinary text.
    EXPECT_EQ(fields[3], count == 2 ? mgr->INSTANT_NOTIFICATION_MESSAGE : mgr->NOTIFICATION_MESSAGE);
  }
  EXPECT_EQ(count, 7);

  engine.QueueApplicationPause(false);
  engine.Frame(1.f / 60);
  EXPECT_TRUE(outbox.Notifications().empty()) << "cleared under NOTIFICATION_ID 1";
  std::ostringstream none;
  EXPECT_EQ(rv::services::ListNotifications(dir.path, none), 0);
  EXPECT_EQ(none.str(), "");
}

TEST(NotificationList, AnUnreadableOutboxIsAnError) {
  rv::testing::TempDir dir;
  rv::testing::WriteFile(dir / rv::platform::Outbox::kFileName, "garbage");
  std::ostringstream out;
  // The listing reports failure by returning 1, and nothing may reach the output stream, so a
  // caller can tell this from an empty list, which returns 0.
  EXPECT_EQ(rv::services::ListNotifications(dir.path, out), 1);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
