/*
 * Holds scheduled notifications in a pending list and writes each schedule and cancel call to the
 * outside record. Callers reach the service through Get, which falls back to a static desktop
 * instance while none is installed.
 */
#include "platform/NotificationService.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/OutsideRecord.h"

namespace rv::platform {
namespace {
DesktopNotificationService& Desktop() {
  static DesktopNotificationService s;
  return s;
}
NotificationService* g_installed = nullptr;
}  // namespace

NotificationService& NotificationService::Get() { return g_installed ? *g_installed : Desktop(); }
void NotificationService::Install(NotificationService* s) { g_installed = s; }

void DesktopNotificationService::Schedule(const ScheduledNotification& n) {
  ScheduledNotification copy = n;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // The relative delay becomes an absolute Unix time: at 1,000,000 ms, a delayMs of 5000 gives
  // 1,005,000.
  copy.dueUnixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + n.delayMs;
  pending_.push_back(copy);
  OutsideRecord::Get().Add(fmt::format("notifications.schedule id={} delay_ms={} message=\"{}\"",
                                       n.id, n.delayMs, n.message));
}

void DesktopNotificationService::Cancel(int32_t id) {
  // Removes every entry with this id, since Schedule appends without replacing duplicates.
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                [id](const ScheduledNotification& n) { return n.id == id; }),
                 pending_.end());
  OutsideRecord::Get().Add(fmt::format("notifications.cancel id={}", id));
}

}  // namespace rv::platform
