#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rv::platform {

/// One scheduled local notification, as the platform's service receives it.
struct ScheduledNotification {
  int32_t id = 0;
  int64_t delayMs = 0;     ///< from the moment it was scheduled
  int64_t dueUnixMs = 0;   ///< wall-clock due time, milliseconds since the epoch
  std::string title;
  std::string message;
  std::string ticker;
  bool sound = false, vibrate = false, lights = false;
  std::string bigIcon;
  std::string smallIcon;
  int32_t color = 0;       ///< 0xRRGGBB
  int32_t executeMode = 0;
  std::string activity;
};

/// The platform's local-notification service: keeps every scheduled notification (several
/// may share an id); cancelling an id removes all of them. Main thread only.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Schedule(const ScheduledNotification& n) = 0;
  virtual void Cancel(int32_t id) = 0;
  virtual std::vector<ScheduledNotification> Pending() const = 0;

  /// The service the game uses (the desktop one unless a test installs another). Not owned
  /// by the caller.
  static NotificationService& Get();
  /// Installs `s` (not owned) as the service; nullptr restores the desktop one.
  static void Install(NotificationService* s);
};

}  // namespace rv::platform
