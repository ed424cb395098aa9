/*
 * Passes the game manager's calls on to the separate service managers. Each manager is looked up
 * again at every call, so no pointer is kept between calls, and a lookup that gives null turns
 * that step into nothing.
 */
#include "services/OutsideServices.h"

#include "services/ZAdsMgr.h"
#include "services/ZNotificationMgr.h"
#include "services/ZRateUsMgr.h"

OutsideServices& OutsideServices::Get() {
  static OutsideServices services;
  return services;
}

void OutsideServices::EnableAtStart() {
  if (ZAdsMgr* ads = ZAdsMgr::Instance()) ads->SetEnabled(true);
  if (ZRateUsMgr* rate = ZRateUsMgr::Instance()) rate->SetEnabled(true);
}

// Adds in list order and clears nothing first.
void OutsideServices::ScheduleReminders(const std::vector<Reminder>& reminders) {
  ZNotificationMgr* n = ZNotificationMgr::Instance();
  if (!n) return;
  for (const Reminder& r : reminders) n->AddNotification(r.message, r.minutes);
}

void OutsideServices::ClearReminders() {
  if (ZNotificationMgr* n = ZNotificationMgr::Instance()) n->ClearNotifications();
}
