/*
 * Stands in for a motor by counting and recording each request.
 */
#include "platform/desktop/DesktopVibration.h"

#include <string>

#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"

namespace rv::platform {

Vibration& Vibration::Get() { return ServiceSlot<Vibration>::Get<&DesktopVibration::Default>(); }
void Vibration::Install(Vibration* v) { ServiceSlot<Vibration>::Install(v); }

DesktopVibration& DesktopVibration::Default() {
  static DesktopVibration v;
  return v;
}

void DesktopVibration::Vibrate(int32_t milliseconds) {
  // Counts requests whatever their length, so one of 0 ms adds 1 just as one of 500 ms does.
  ++count_;
  OutsideRecord::Get().Add("device.vibrate ms=" + std::to_string(milliseconds));
}

}  // namespace rv::platform
