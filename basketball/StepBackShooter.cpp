#include "basketball/StepBackShooter.h"

#include <cstdint>

#include "engine/core/Engine.h"

namespace {
struct Slot {
  StepBackShooter* live = nullptr;
};
// Class-wide, so it belongs to the scene that published it and goes with it.
Slot& Current() { return rv::Engine::Get().SceneState<Slot>(); }
}  // namespace

void StepBackShooter::Publish(StepBackShooter* live) { Current().live = live; }

StepBackShooter* StepBackShooter::Live() { return Current().live; }
