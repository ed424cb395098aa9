// Heap allocations of a steady-state play frame: 50 running tweens, pooled spawns and
// audio plays.
#include <cstdio>

#include "bench/support/AllocCounter.h"
#include "tests/support/SteadyScene.h"

int main() {
  rv::testing::SteadyScene scene;
  for (int i = 0; i < 120; ++i) scene.Step();
  constexpr int kFrames = 600;
  rv::alloc::StartCounting();
  for (int i = 0; i < kFrames; ++i) scene.Step();
  unsigned long long allocs = rv::alloc::StopCounting();
  std::printf("frames %d, allocations %llu\n", kFrames, allocs);
  std::printf("ALLOCS steady_frame %llu target == 0\n", allocs);
  return 0;
}
