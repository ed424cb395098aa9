#include "basketball/ShootOutStreak.h"

#include "engine/core/Engine.h"

namespace {
struct Slots {
  ShootOutStreak* live[2] = {nullptr, nullptr};
};
// Class-wide, so it belongs to the scene that published it and goes with it.
Slots& Current() { return rv::Engine::Get().SceneState<Slots>(); }
}  // namespace

void ShootOutStreak::Publish(Kind kind, ShootOutStreak* live) { Current().live[static_cast<int>(kind)] = live; }

ShootOutStreak* ShootOutStreak::Live(Kind kind) { return Current().live[static_cast<int>(kind)]; }
