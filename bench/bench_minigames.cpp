// The bundled mini-games' steady frames: heap allocations of a battery frame during a hold
// (the gauge tween running, the charging loop playing), and its cost against a bare engine
// frame of an empty scene.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/support/AllocCounter.h"
#include "engine/core/Engine.h"
#include "tests/support/BatteryHold.h"

namespace {
double MicrosPerFrame(rv::Engine& engine, int frames) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine.Frame(1.f / 60);
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}
}  // namespace

int main() {
  rv::testing::BatteryHold hold(std::filesystem::path(RIMVALE_SOURCE_DIR) / "resources");
  if (!hold.holding()) {
    std::printf("the battery is not held\n");
    return 1;
  }
  hold.Frames(240);  // warm up, past the outside services' first loads (2 s)
  constexpr int kFrames = 600;
  rv::alloc::StartCounting();
  hold.Frames(kFrames);
  const unsigned long long allocs = rv::alloc::StopCounting();
  const double battery = MicrosPerFrame(hold.engine, kFrames);
  rv::Engine bare;
  const double empty = MicrosPerFrame(bare, kFrames);
  std::printf("battery hold frame %.2f us, empty engine frame %.2f us, still holding: %s\n", battery, empty,
              hold.holding() ? "yes" : "no");
  std::printf("ALLOCS minigame_battery_frame %llu target == 0\n", allocs);
  return hold.holding() ? 0 : 1;
}
