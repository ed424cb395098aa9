/*
 * Appends outside calls to one process-wide list, stamping each with the engine's frame count, or
 * 0 when there is no engine.
 */
#include "platform/OutsideRecord.h"

#include "engine/core/Engine.h"

namespace rv::platform {

OutsideRecord& OutsideRecord::Get() {
  static OutsideRecord r;
  return r;
}

void OutsideRecord::Add(std::string call) {
  Engine* e = Engine::TryGet();
  entries_.push_back({e ? e->time().frameCount : 0, std::move(call)});
}

}  // namespace rv::platform
