/*
 * Shows and hides the registered screens and ties the game's pause to the application's. ShowScene
 * decides by object name and panel kind which screens switch. OnApplicationPause schedules
 * reminders on the way out and clears them on return, and pauses the game through Pause if play is
 * under way. Screens without an object are skipped, and the services and the pause object are
 * optional.
 */
#include "foundation/ZGameMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZGameScene.h"
#include "platform/interfaces/Network.h"

namespace {
// Reminders after going to the background: the first after a fixed two hours, the rest at
// multiples of NOTIFICATION_TIME.
constexpr int32_t kInstantReminderMinutes = 120;
// With NOTIFICATION_TIME at its default of 60 these fall 60, 240, 720, 1200, 1680 and 2040 minutes
// after leaving.
constexpr int32_t kReminderMultiples[] = {1, 4, 12, 20, 28, 34};
constexpr float kRefreshDelaySeconds = 0.01f;
}  // namespace

void ZGameMgr::Awake() {
  instance = this;
  engine().time().targetFrameRate = 60;
  isPause = false;
  m_startInterrupt = false;
}

void ZGameMgr::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ZGameMgr::Start() {
  if (m_services) m_services->EnableAtStart();
  ShowScene("GameScene");
  if (m_pauseObject) m_pauseObject->SetActive(false);
  RefreshInternet();
  if (m_services) m_services->ClearReminders();
}

void ZGameMgr::SetScreenActive(ZGameScene* s, bool on) {
  if (s && s->gameObject()) s->gameObject()->SetActive(on);
}

void ZGameMgr::ShowScene(std::string_view name) {
  // Settled in a pass of its own, since a panel may stand anywhere in the list and the second loop
  // must know from its first entry whether to leave the other screens alone.
  bool panel = false;
  for (const ZGameScene* s : m_listGameScenes)
    if (s && s->gameObject() && s->IsPanel() && s->gameObject()->name() == name) panel = true;
  for (ZGameScene* s : m_listGameScenes) {
    if (!s || !s->gameObject()) continue;
    const bool named = s->gameObject()->name() == name;
    if (!named && (panel || s->IsPanel())) continue;  // a panel opens over what is up
    // A game screen under another name stays up only if it is already active; an inactive one is
    // not opened by kGameScreen.
    const bool gameUp = name == kGameScreen && s->IsGameScreen() && s->gameObject()->activeSelf();
    SetScreenActive(s, gameUp || named);
  }
}

bool ZGameMgr::ScreenInPlay() const {
  for (const ZGameScene* s : m_listGameScenes)
    if (s && s->gameObject() && s->gameObject()->activeInHierarchy() && s->IsInPlay()) return true;
  return false;
}

bool ZGameMgr::PanelOpen() const {
  for (const ZGameScene* s : m_listGameScenes)
    if (s && s->gameObject() && s->IsPanel() && s->gameObject()->activeSelf()) return true;
  return false;
}

void ZGameMgr::HideScene(std::string_view name) {
  for (ZGameScene* s : m_listGameScenes)
    if (s && s->gameObject() && s->gameObject()->name() == name) SetScreenActive(s, false);
}

void ZGameMgr::AddScene(ZGameScene* scene) { m_listGameScenes.push_back(scene); }

void ZGameMgr::Pause() {
  if (m_pauseObject) m_pauseObject->SetActive(true);
  engine().time().timeScale = 0.f;
  isPause = true;
}

void ZGameMgr::Resume() {
  if (m_pauseObject) m_pauseObject->SetActive(false);
  engine().time().timeScale = 1.f;
  isPause = false;
}

void ZGameMgr::RefreshInternet() {
  isOnline = rv::platform::Network::Get().Current() != rv::platform::Reachability::NotReachable;
}

void ZGameMgr::OnApplicationPause(bool paused) {
  rv::log::Info("OnApplicationPause");
  if (paused) {
    if (m_services) {
      std::vector<AppServices::Reminder> reminders{{INSTANT_NOTIFICATION_MESSAGE, kInstantReminderMinutes}};
      for (int32_t k : kReminderMultiples) reminders.push_back({NOTIFICATION_MESSAGE, NOTIFICATION_TIME * k});
      m_services->ScheduleReminders(reminders);
    }
    // Coming back does not call Resume, so a game paused here stays paused. The early return skips
    // the refresh and leaves m_startInterrupt as it is.
    if ((m_isShooting && m_isShooting()) || ScreenInPlay()) {
      Pause();
      return;
    }
  } else if (m_services) {
    m_services->ClearReminders();
  }
  if (!m_startInterrupt) {
    // Unscaled: the refresh must happen even while the game is paused.
    engine().tweens().DelayedCall(kRefreshDelaySeconds, [this] { RefreshInternet(); }, gameObject())
        .SetUseUnscaledTime(true);
  } else {
    // The flag suppresses a single refresh, so the next call that gets here schedules one again.
    m_startInterrupt = false;
  }
}
