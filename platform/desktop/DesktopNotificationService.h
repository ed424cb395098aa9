#pragma once

#include "platform/interfaces/NotificationService.h"

namespace rv::platform {

class Outbox;

/// Desktop service: keeps the notifications in the outbox (`outbox.sqlite3` in the data
/// directory, where `rimvale --notifications` lists them) and writes each call to the record
/// of outside calls. The due time is the wall clock at scheduling plus the delay.
class DesktopNotificationService final : public NotificationService {
 public:
  /// `outbox` (not owned) must outlive the service; nullptr: Outbox::Default().
  explicit DesktopNotificationService(Outbox* outbox = nullptr);
  void Schedule(const ScheduledNotification& n) override;
  void Cancel(int32_t id) override;
  std::vector<ScheduledNotification> Pending() const override;
  /// Removes every notification, whatever its id.
  void Clear();

 private:
  Outbox& outbox() const;
  Outbox* outbox_;
};

}  // namespace rv::platform
