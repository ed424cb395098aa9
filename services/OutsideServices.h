#pragma once
#include "foundation/AppServices.h"

/// The game manager's way to the advertising, rate-us and notification managers, each found
/// or created on use. Holds no state: one serves every run.
class OutsideServices final : public AppServices {
 public:
  /// The one instance (lives for the process; not owned by the caller).
  static OutsideServices& Get();

  void EnableAtStart() override;
  void ScheduleReminders(const std::vector<Reminder>& reminders) override;
  void ClearReminders() override;
};
