// The composed start of a frame draws exactly what the calls draw: the real game scene, drawn
// with and without it, frame for frame, on the title (the crowd flipping), in a run with a ball
// in flight, and after a mode change re-dresses the court.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "basketball/CourtManager.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/window/OffscreenRenderer.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {

int DifferentPixels(const rv::OffscreenRenderer& a, const rv::OffscreenRenderer& b) {
  int n = 0;
  for (int y = 0; y < a.height(); y += 3)
    for (int x = 0; x < a.width(); x += 3) n += (a.PixelAt(x, y) & 0xffffff) != (b.PixelAt(x, y) & 0xffffff);
  return n;
}

TEST(FrameCacheScene, ComposedFramesAreTheFramesTheCallsDraw) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  modetest::ModeGame g(4);
  rv::OffscreenRenderer cached, plain;
  std::string error;
  ASSERT_TRUE(cached.Open(720, 1280, &error)) << error;
  ASSERT_TRUE(plain.Open(720, 1280, &error)) << error;
  plain.renderer().frameCache().SetEnabled(false);
  int reused = 0;
  auto compare = [&](int frames, const char* what) {
    for (int i = 0; i < frames; ++i) {
      g.Frame();
      cached.Render(g.engine);
      plain.Render(g.engine);
      reused += cached.renderer().frameCache().lastReused() > 0;
      ASSERT_EQ(DifferentPixels(cached, plain), 0) << what << ", frame " << i;
    }
  };
  compare(10, "waiting for the first press");
  EXPECT_GT(reused, 6) << "a resting screen is drawn from the composed texture";
  g.Press();
  compare(15, "charging");
  g.Release();
  compare(25, "a ball in flight");
  g.game->ShowTitleScreen();
  CourtManager::Instance()->AnimateCrowd(0.1f);
  compare(20, "the title, the crowd cheering");
  g.game->ChangeMode(false);
  compare(6, "another mode's court");
  EXPECT_GT(cached.renderer().frameCache().compositions(), 2u);
}

}  // namespace
