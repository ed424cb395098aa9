#include <gtest/gtest.h>

#include <filesystem>

#include "bench/support/AllocCounter.h"
#include "tests/support/ArrowWavePlay.h"

namespace {

TEST(ArrowFrame, AFrameDuringAWaveAllocatesNothing) {
  rv::testing::ArrowWavePlay play(std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources");
  ASSERT_TRUE(play.inWave());
  play.Frames(240);  // past the outside services' first loads (2 s), every pool in use once
  const int32_t scoreBefore = play.game->m_keeper.GetScore();
  const int32_t shotsBefore = play.game->m_shots;
  rv::alloc::StartCounting();
  play.Frames(600);
  EXPECT_EQ(rv::alloc::StopCounting(), 0u);
  EXPECT_TRUE(play.inWave());
  // Birds flew, were shot and fell meanwhile.
  EXPECT_GT(play.game->m_shots, shotsBefore + 5);
  EXPECT_GT(play.game->m_keeper.GetScore(), scoreBefore + 4);
}

}  // namespace
