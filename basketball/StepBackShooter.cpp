#include "basketball/StepBackShooter.h"

#include <cstdint>

#include "engine/core/Engine.h"

namespace {
struct Slot {
  uint64_t generation = 0;
  StepBackShooter* live = nullptr;
};
// Class-wide, so it is tied to the engine that published it: a new Engine starts it afresh.
Slot& Current() {
  static Slot s;
  if (s.generation != rv::Engine::Generation()) s = Slot{rv::Engine::Generation(), nullptr};
  return s;
}
}  // namespace

void StepBackShooter::Publish(StepBackShooter* live) { Current().live = live; }

StepBackShooter* StepBackShooter::Live() { return Current().live; }
