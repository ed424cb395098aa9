/*
 * Runs the game manager against a notification service that records instead of notifying, and
 * checks how it reacts to going to the background and coming back. Leaving schedules reminders in
 * either case but pauses the game only during a shot; returning clears the reminders and refreshes
 * the online flag unless an interrupt was announced. Application pauses are queued and take effect
 * in the next engine frame. The service is installed globally, so the fixture puts it in before
 * the manager exists and takes it out at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZGameScene.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/interfaces/NotificationService.h"
#include "services/OutsideServices.h"

namespace {

class RecordingService final : public rv::platform::NotificationService {
 public:
  std::vector<rv::platform::ScheduledNotification> scheduled;
  std::vector<int32_t> cancelled;
  void Schedule(const rv::platform::ScheduledNotification& n) override { scheduled.push_back(n); }
  void Cancel(int32_t id) override {
    cancelled.push_back(id);
    // Removes all entries with this id. The seven reminders share id 1, so a single cancel empties
    // the list.
    std::erase_if(scheduled, [id](auto& n) { return n.id == id; });
  }
  std::vector<rv::platform::ScheduledNotification> Pending() const override { return scheduled; }
};

class Screen final : public ZGameScene {
 public:
  void OnButtonUp(ZButton*) override {}
  void OnButtonDown(ZButton*) override {}
};

// The service is declared before the engine and so outlives it: members are destroyed in reverse
// order.
struct GameMgrTest : ::testing::Test {
  RecordingService service;
  rv::Engine engine;
  ZGameMgr* mgr = nullptr;
  rv::GameObject* pause = nullptr;
  bool shooting = false;

  void SetUp() override {
    rv::platform::NotificationService::Install(&service);
    pause = engine.CreateObject("PauseScreen");
    mgr = engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>();
    mgr->m_services = &OutsideServices::Get();
    mgr->m_pauseObject = pause;
    mgr->INSTANT_NOTIFICATION_MESSAGE = "instant";
    mgr->NOTIFICATION_MESSAGE = "later";
    mgr->NOTIFICATION_TIME = 30;
    mgr->m_isShooting = [this] { return shooting; };
    // The manager's start runs in this frame, so the fields above must be set by now.
    engine.Frame(1.f / 60);
  }
  // Runs before the fixture's members are destroyed, so the global pointer never refers to a dead
  // service.
  void TearDown() override { rv::platform::NotificationService::Install(nullptr); }
};

TEST_F(GameMgrTest, StartHidesPauseAndClearsReminders) {
  EXPECT_EQ(ZGameMgr::instance, mgr);
  EXPECT_EQ(engine.time().targetFrameRate, 60);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_EQ(service.cancelled, std::vector<int32_t>{1});
}

TEST_F(GameMgrTest, BackgroundDuringAShotSchedulesSevenRemindersAndPauses) {
  shooting = true;
  engine.QueueApplicationPause(true);
  engine.Frame(1.f / 60);
  ASSERT_EQ(service.scheduled.size(), 7u);
  // Minutes in scheduling order, not sorted by time: the first is the "instant" message at 120 x
  // 60000 = 7,200,000 ms, the second equals the NOTIFICATION_TIME of 30 set in SetUp.
  const int64_t minutes[] = {120, 30, 120, 360, 600, 840, 1020};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(service.scheduled[i].delayMs, minutes[i] * 60000) << i;
    EXPECT_EQ(service.scheduled[i].message, i == 0 ? "instant" : "later");
    EXPECT_EQ(service.scheduled[i].id, 1);
    EXPECT_EQ(service.scheduled[i].color, 0xFF4444);
  }
  EXPECT_TRUE(mgr->isPause);
  EXPECT_EQ(engine.time().timeScale, 0.f);
  EXPECT_TRUE(pause->activeSelf());

  // Coming back clears the reminders but the game stays paused until Resume.
  engine.QueueApplicationPause(false);
  engine.Frame(1.f / 60);
  EXPECT_TRUE(service.scheduled.empty());
  EXPECT_TRUE(mgr->isPause);
  mgr->Resume();
  EXPECT_FALSE(mgr->isPause);
  EXPECT_EQ(engine.time().timeScale, 1.f);
  EXPECT_FALSE(pause->activeSelf());
}

TEST_F(GameMgrTest, BackgroundOnTheTitleSchedulesWithoutPausing) {
  // shooting is still false, which is the only difference from the test above: reminders are set,
  // but time keeps running.
  engine.QueueApplicationPause(true);
  engine.Frame(1.f / 60);
  EXPECT_EQ(service.scheduled.size(), 7u);
  EXPECT_FALSE(mgr->isPause);
  EXPECT_EQ(engine.time().timeScale, 1.f);
  EXPECT_FALSE(pause->activeSelf());
}

TEST_F(GameMgrTest, ReturningFromAnOutsidePageKeepsTheFlagAndClearsTheInterrupt) {
  rv::platform::DesktopNetwork::SetForcedOffline(true);
  mgr->RefreshInternet();
  EXPECT_FALSE(mgr->isOnline);
  rv::platform::DesktopNetwork::SetForcedOffline(false);
  mgr->isOnline = true;  // what an online machine would say; the refresh must not run

  mgr->m_startInterrupt = true;
  engine.QueueApplicationPause(false);
  // Five frames are about 0.083 s, longer than the 0.01 s refresh delay, so a refresh that was not
  // held back would have run by now.
  for (int i = 0; i < 5; ++i) engine.Frame(1.f / 60);
  EXPECT_FALSE(mgr->m_startInterrupt);
  EXPECT_TRUE(mgr->isOnline);

  // Without the interrupt the flag is refreshed 0.01 s later.
  rv::platform::DesktopNetwork::SetForcedOffline(true);
  engine.QueueApplicationPause(false);
  engine.Frame(1.f / 60);
  engine.Frame(1.f / 60);
  EXPECT_FALSE(mgr->isOnline);
  // The forced state is static and would otherwise carry over into later tests.
  rv::platform::DesktopNetwork::SetForcedOffline(false);
}

TEST_F(GameMgrTest, ShowAndHideScreensByName) {
  auto* a = engine.CreateObject("HomeScene")->AddComponent<Screen>();
  auto* b = engine.CreateObject("ShopScene")->AddComponent<Screen>();
  mgr->AddScene(a);
  mgr->AddScene(b);
  mgr->ShowScene("ShopScene");
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());
  mgr->HideScene("ShopScene");
  EXPECT_FALSE(b->gameObject()->activeSelf());
  mgr->ShowScene("HomeScene");
  EXPECT_TRUE(a->gameObject()->activeSelf());
  // An unknown name matches no screen, yet the others are still hidden, so nothing is left
  // showing.
  mgr->ShowScene("NoSuchScreen");
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

}  // namespace
