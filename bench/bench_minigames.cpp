// The bundled mini-games' steady frames: heap allocations of a battery frame during a hold
// (the gauge tween running, the charging loop playing) and of an arrow-game frame during a
// wave (birds flying, shot and falling, arrows in flight) and of a bottle-flip frame during a
// flip, their cost against a bare engine frame of an empty scene, and the flip's frame against
// a bare Box2D step of the same bodies.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/support/AllocCounter.h"
#include "bench/support/BareWorld.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/ArrowWavePlay.h"
#include "tests/support/BatteryHold.h"
#include "tests/support/BottleInScene.h"
#include "tests/support/CrowdWave.h"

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

  // The flip: blocks of frames in flight, each against the same world copied into a bare
  // b2World and stepped as often (5 fixed steps per 6 frames).
  rv::testing::BottleInScene bottle(std::filesystem::path(RIMVALE_SOURCE_DIR) / "resources");
  bottle.Frames(240);
  constexpr int kBlock = 18, kFlips = 25;
  std::vector<double> frameUs, stepUs;
  unsigned long long bottleAllocs = 0;
  for (int flip = 0; flip < kFlips; ++flip) {
    if (!bottle.StartFlip()) continue;
    rv::bench::BareWorld bare(bottle.engine.physics().b2(), rv::bench::KinematicMotion(bottle.engine));
    rv::alloc::StartCounting();
    const auto f0 = std::chrono::steady_clock::now();
    bottle.Frames(kBlock);
    const auto f1 = std::chrono::steady_clock::now();
    bottleAllocs += rv::alloc::StopCounting();
    if (!bottle.flying()) continue;
    const int steps = kBlock * 5 / 6;
    const auto s0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) bare.Step();
    const auto s1 = std::chrono::steady_clock::now();
    frameUs.push_back(std::chrono::duration<double, std::micro>(f1 - f0).count() / kBlock);
    stepUs.push_back(std::chrono::duration<double, std::micro>(s1 - s0).count() / steps);
  }
  const bool flipped = !frameUs.empty();
  const double flipFrame = flipped ? rv::bench::Median(frameUs) : 0.0, bareStep = flipped ? rv::bench::Median(stepUs) : 1.0;
  std::printf("bottle flip frame %.2f us, bare Box2D step of its world %.2f us, %zu flips measured\n", flipFrame, bareStep,
              frameUs.size());
  std::printf("RATIO minigame_bottle_frame_vs_bare_box2d %.3f target <= 1.5\n", flipFrame / bareStep);
  std::printf("ALLOCS minigame_bottle_frame %llu target == 0\n", bottleAllocs);

  // The crowd game during a wave: runners from the pool, the bird diving, droppings falling.
  rv::testing::CrowdWave crowd(std::filesystem::path(RIMVALE_SOURCE_DIR) / "resources",
                               static_cast<int32_t>(CROWD_VARIANT::PRACTICE));
  crowd.WaitForRunners(2);
  crowd.game->Drop();                   // the hint's first use is stored once,
  crowd.game->m_keeper.Score(1, true);  // and so is the variant's first best
  crowd.Frames(240);
  rv::alloc::StartCounting();
  for (int i = 0; i < kFrames; ++i) {
    if (i % 20 == 0) crowd.game->Drop();
    if (i % 45 == 0) crowd.game->Swoop();
    crowd.Frames(1);
  }
  const unsigned long long crowdAllocs = rv::alloc::StopCounting();
  std::printf("crowd wave frame %.2f us, runners on the strip: %d\n", MicrosPerFrame(crowd.engine, kFrames),
              crowd.game->LiveRunners());
  std::printf("ALLOCS minigame_crowd_frame %llu target == 0\n", crowdAllocs);
  return hold.holding() && arrows.inWave() && flipped && crowd.playing() ? 0 : 1;
}
