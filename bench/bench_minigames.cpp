// The bundled mini-games' steady frames: heap allocations of a battery frame during a hold
// (the gauge tween running, the charging loop playing) and of an arrow-game frame during a
// wave (birds flying, shot and falling, arrows in flight), and their cost against a bare
// engine frame of an empty scene.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/support/AllocCounter.h"
#include "engine/core/Engine.h"
#include "tests/support/ArrowWavePlay.h"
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

  rv::testing::ArrowWavePlay arrows(std::filesystem::path(RIMVALE_SOURCE_DIR) / "resources");
  arrows.Frames(240);
  rv::alloc::StartCounting();
  arrows.Frames(kFrames);
  const unsigned long long arrowAllocs = rv::alloc::StopCounting();
  const auto t0 = std::chrono::steady_clock::now();
  arrows.Frames(kFrames);
  const double wave = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / kFrames;
  std::printf("arrow wave frame %.2f us, still in the wave: %s, score %d\n", wave, arrows.inWave() ? "yes" : "no",
              arrows.game->m_keeper.GetScore());
  std::printf("ALLOCS minigame_arrows_frame %llu target == 0\n", arrowAllocs);
  return hold.holding() && arrows.inWave() ? 0 : 1;
}
