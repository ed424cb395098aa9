#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/ZSingleton.h"

enum class NotificationExecuteMode : int32_t { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

/// Schedules and cancels the reminder notifications through the platform's
/// local-notification service. Holds no state: scheduled notifications belong to the service.
class ZNotificationMgr : public ZSingleton<ZNotificationMgr> {
 public:
  /// Build settings naming the service's class and the activity a tap opens.
  static std::string fullClassName;
  static std::string mainActivityClassName;
  /// The fixed title of every reminder.
  static std::string notificationTitle;

  static constexpr int32_t kScheduleId = 1;
  static constexpr int64_t kMillisecondsPerMinute = 60000;

  /// One reminder `addMinutes` minutes from now with message `text`.
  void AddNotification(std::string_view text, int64_t addMinutes);
  /// Cancels every reminder scheduled under the game manager's NOTIFICATION_ID.
  void ClearNotifications();

  /// `delay` in minutes; hands the 13 values to the service.
  static void ScheduleNotificationForAndroidMessage(int32_t id, int64_t delay, std::string_view title,
                                                    std::string_view message, rv::Color bgColor,
                                                    bool sound, bool vibrate, bool lights,
                                                    std::string_view bigIcon,
                                                    NotificationExecuteMode executeMode);
  /// No iOS service on this platform.
  static void ScheduleNotificationForiOSWithMessage(std::string_view, int64_t) {}
  static void StartNotification() {}
};
