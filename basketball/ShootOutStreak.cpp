#include "basketball/ShootOutStreak.h"

#include "engine/core/Engine.h"

namespace {
struct Slots {
  uint64_t generation = 0;
  ShootOutStreak* live[2] = {nullptr, nullptr};
};
// Class-wide, so it is tied to the engine that published it: a new Engine starts it afresh.
Slots& Current() {
  static Slots s;
  if (s.generation != rv::Engine::Generation()) s = Slots{rv::Engine::Generation(), {nullptr, nullptr}};
  return s;
}
}  // namespace

void ShootOutStreak::Publish(Kind kind, ShootOutStreak* live) { Current().live[static_cast<int>(kind)] = live; }

ShootOutStreak* ShootOutStreak::Live(Kind kind) { return Current().live[static_cast<int>(kind)]; }
