#include <gtest/gtest.h>

#include "bench/support/AllocCounter.h"
#include "tests/support/SteadyScene.h"

namespace {

TEST(SteadyFrame, PlayFramesAllocateNothing) {
  rv::testing::SteadyScene scene;
  for (int i = 0; i < 120; ++i) scene.Step();  // warm up: every pool and list at its size
  rv::alloc::StartCounting();
  for (int i = 0; i < 300; ++i) scene.Step();
  EXPECT_EQ(rv::alloc::StopCounting(), 0u);
  EXPECT_EQ(scene.engine.tweens().ActiveCount(), 50u);
}

}  // namespace
