#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/FramePacing.h"
#include "tests/support/RunBinary.h"

namespace {

// A vsync claim is checked against the display rate: presents that do not wait get slept.
TEST(FramePacing, AVsyncClaimIsCheckedAgainstTheDisplayRate) {
  using rv::app::PacingDelaySeconds;
  struct Case {
    double spent;
    bool vsync;
    int target, hz;
    double delay;
  };
  const Case cases[] = {
      {1.0 / 60, true, 60, 60, 0.0},        // a real vsync: no sleep
      {0.015, true, 60, 60, 0.0},           // jitter under one period is still a vsync
      {0.003, true, 60, 60, 1.0 / 60 - 0.003},  // a claim that does not wait (330 fps)
      {0.003, true, 0, 0, 1.0 / 60 - 0.003},    // display rate unknown: 60 Hz assumed
      {0.002, true, 60, 144, 1.0 / 144 - 0.002},
      {0.004, false, 60, 60, 1.0 / 60 - 0.004},  // no vsync: paced to the target rate
      {0.004, false, 30, 60, 1.0 / 30 - 0.004},
      {0.020, false, 60, 60, 0.0},
      {0.004, false, 0, 60, 0.0},  // no target: as fast as it goes
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PacingDelaySeconds(c.spent, c.vsync, c.target, c.hz), c.delay, 1e-9)
        << c.spent << " vsync=" << c.vsync << " target=" << c.target << " hz=" << c.hz;
}

// No display: a window run says it cannot open the window and exits 2, instead of running
// unseen on SDL's offscreen driver.
TEST(FramePacing, AWindowRunWithoutADisplayFails) {
  rv::testing::TempDir dir;
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '" +
                          std::string(RIMVALE_BIN) + "' --frames 3 --data-dir '" + (dir / "d") + "' 2>&1 >/dev/null";
  std::string err;
  const int status = rv::testing::RunShell(cmd, &err);
  ASSERT_TRUE(status != -1 && WIFEXITED(status)) << err;
  EXPECT_EQ(WEXITSTATUS(status), 2) << err;
  // (SDL itself may say something first about the displays it tried.)
  const size_t line = err.find("rimvale: cannot open the game window: ");
  ASSERT_NE(line, std::string::npos) << err;
  EXPECT_EQ(err.find('\n', line), err.find("(try --headless)\n", line) + 16) << err;
}

}  // namespace
