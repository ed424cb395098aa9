/*
 * Turns schedule and cancel requests into changes of an outbox, and writes each of them to the
 * record once the outbox has been told. The service holds no notifications itself: listing them
 * asks the same outbox.
 */
#include "platform/desktop/DesktopNotificationService.h"

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "platform/desktop/Outbox.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"

namespace rv::platform {
namespace {
DesktopNotificationService& Desktop() {
  static DesktopNotificationService s;
  return s;
}
}  // namespace

NotificationService& NotificationService::Get() { return ServiceSlot<NotificationService>::Get<&Desktop>(); }
void NotificationService::Install(NotificationService* s) { ServiceSlot<NotificationService>::Install(s); }

DesktopNotificationService::DesktopNotificationService(Outbox* outbox) : outbox_(outbox) {}

// Resolved at each call, so a service built without an outbox touches the default one only when it
// is used.
Outbox& DesktopNotificationService::outbox() const { return outbox_ ? *outbox_ : Outbox::Default(); }

void DesktopNotificationService::Schedule(const ScheduledNotification& n) {
  // The caller's notification is const, and any due time in it is replaced: at 1000000 ms with a
  // delay of 5000 it is due at 1005000.
  ScheduledNotification copy = n;
  copy.dueUnixMs = wallclock::NowUnixMs() + n.delayMs;
  outbox().AddNotification(copy);
  OutsideRecord::Get().Add(fmt::format("notifications.schedule id={} delay_ms={} color={:06X} message=\"{}\"",
                                       n.id, n.delayMs, n.color, n.message));
}

void DesktopNotificationService::Cancel(int32_t id) {
  const int removed = outbox().CancelNotifications(id);
  OutsideRecord::Get().Add(fmt::format("notifications.cancel id={} removed={}", id, removed));
}

std::vector<ScheduledNotification> DesktopNotificationService::Pending() const { return outbox().Notifications(); }

void DesktopNotificationService::Clear() { outbox().ClearNotifications(); }

}  // namespace rv::platform
