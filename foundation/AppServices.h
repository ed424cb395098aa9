#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// What the game manager asks of the outside-world managers (advertising, rating, reminders),
/// which sit above the foundation: the scene hands it one (ZGameMgr::m_services).
class AppServices {
 public:
  /// At the manager's first frame: the managers that start with the game switch on.
  virtual void EnableAtStart() = 0;
  struct Reminder {
    std::string message;
    int32_t minutes = 0;  ///< from now
  };
  /// Schedules every reminder of `reminders`, in order.
  virtual void ScheduleReminders(const std::vector<Reminder>& reminders) = 0;
  /// Cancels every pending reminder.
  virtual void ClearReminders() = 0;

 protected:
  ~AppServices() = default;
};
