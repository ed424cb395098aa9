#include <gtest/gtest.h>

#include <filesystem>

#include "bench/support/AllocCounter.h"
#include "tests/support/CrowdWave.h"

namespace {

// A wave in full swing: runners entering from the pool with their cheers and props, turning
// at the edges, the bird flying, diving and scoring, droppings falling and taking runners out.
TEST(CrowdFrame, AFrameDuringAWaveAllocatesNothing) {
  rv::testing::CrowdWave wave(std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources",
                              static_cast<int32_t>(CROWD_VARIANT::PRACTICE));
  ASSERT_TRUE(wave.WaitForRunners(2));
  wave.game->Drop();  // the hint's first use is stored once
  wave.game->m_keeper.Score(1, true);  // so is the variant's first best
  wave.Frames(240);  // past the outside services' first loads (2 s)
  const int32_t scoreBefore = wave.game->m_keeper.GetScore();
  rv::alloc::StartCounting();
  for (int i = 0; i < 600; ++i) {
    if (i % 20 == 0) wave.game->Drop();
    if (i % 45 == 0) wave.game->Swoop();
    wave.Frames(1);
  }
  EXPECT_EQ(rv::alloc::StopCounting(), 0u);
  EXPECT_TRUE(wave.playing());
  EXPECT_GT(wave.game->m_keeper.GetScore(), scoreBefore);  // the frames did score
}

}  // namespace
