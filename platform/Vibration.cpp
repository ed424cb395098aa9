/*
 * Turns each vibration request into an outside-record entry and a running count that is never
 * reset.
 */
#include "platform/Vibration.h"

#include <string>

#include "platform/OutsideRecord.h"

namespace rv::platform {
namespace {
int64_t g_count = 0;
}

void Vibration::Vibrate(int32_t milliseconds) {
  ++g_count;
  OutsideRecord::Get().Add("device.vibrate ms=" + std::to_string(milliseconds));
}

int64_t Vibration::count() { return g_count; }

}  // namespace rv::platform
