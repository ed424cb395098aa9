/*
 * Builds local notifications and passes them to the platform's service. AddNotification supplies
 * fixed choices for title, colour, sound and timing, and ScheduleNotificationForAndroidMessage
 * converts them into the service's units and record. Scheduling and cancelling both do nothing
 * while fullClassName is empty, which makes that setting the switch for the whole class.
 */
#include "services/ZNotificationMgr.h"

#include <cmath>

#include "foundation/ZGameMgr.h"
#include "platform/interfaces/NotificationService.h"

std::string ZNotificationMgr::fullClassName = "rimvale.notifications.DesktopService";
std::string ZNotificationMgr::mainActivityClassName = "rimvale.MainWindow";
std::string ZNotificationMgr::notificationTitle = "Rimvale";

namespace {
// The service is always reachable on the desktop when its class name is configured.
bool ServiceAvailable() { return !ZNotificationMgr::fullClassName.empty(); }

// Converts a colour channel from 0..1 to 0..255. Clamping first keeps an out-of-range value from
// spilling into the neighbouring channel once packed: 1.2 gives 255, and 0.5 gives 127.5, rounded
// to 128.
int32_t Channel(float c) { return static_cast<int32_t>(std::lround(rv::math::Clamp01(c) * 255.f)); }
}  // namespace

// Every reminder made here carries the same id, kScheduleId. The colour is written as n / 255 so
// that Channel gets back exactly 255, 68 and 68.
void ZNotificationMgr::AddNotification(std::string_view text, int64_t addMinutes) {
  ScheduleNotificationForAndroidMessage(kScheduleId, addMinutes, notificationTitle, text,
                                        rv::Color(1.f, 68.f / 255.f, 68.f / 255.f, 1.f), true, true,
                                        true, "", NotificationExecuteMode::Inexact);
}

void ZNotificationMgr::ClearNotifications() {
  if (!ServiceAvailable()) return;
  int32_t id = ZGameMgr::instance ? ZGameMgr::instance->NOTIFICATION_ID : kScheduleId;
  rv::platform::NotificationService::Get().Cancel(id);
}

void ZNotificationMgr::ScheduleNotificationForAndroidMessage(int32_t id, int64_t delay,
                                                             std::string_view title,
                                                             std::string_view message,
                                                             rv::Color bgColor, bool sound,
                                                             bool vibrate, bool lights,
                                                             std::string_view bigIcon,
                                                             NotificationExecuteMode executeMode) {
  if (!ServiceAvailable()) return;
  // The record holds its own copies of the texts, since the string views need only last for this
  // call. The product below is computed in 64 bits: 90 minutes become 5,400,000 ms.
  rv::platform::ScheduledNotification n;
  n.id = id;
  // The delay is given in minutes.
  n.delayMs = delay * kMillisecondsPerMinute;
  n.title = std::string(title);
  n.message = std::string(message);
  n.ticker = std::string(message);
  n.sound = sound;
  n.vibrate = vibrate;
  n.lights = lights;
  n.bigIcon = std::string(bigIcon);
  n.smallIcon = "notify_icon_small";
  // Packs the colour as 0xRRGGBB and drops alpha. AddNotification's colour gives 255, 68 and 68,
  // so 0xFF4444.
  n.color = (Channel(bgColor.r) << 16) | (Channel(bgColor.g) << 8) | Channel(bgColor.b);
  // The service takes the mode as a plain integer, so the enumerators' values must stay as they
  // are: Inexact is sent as 0.
  n.executeMode = static_cast<int32_t>(executeMode);
  n.activity = mainActivityClassName;
  rv::platform::NotificationService::Get().Schedule(n);
}
