// What the flappy-style modes look like in the real game scene: the one-pixel mode's coarse
// picture, the character's trail over a new run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneFlappy.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/OffscreenRenderer.h"
#include "foundation/ModePosition.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {

constexpr float kPixelUnits = 8.f;  // the mode's picture pixel, scene units (scene/arcade/ArcadeLayout.h)

// The x of every change of colour along rows of the play area (below the HUD, above the banner).
std::vector<int> Edges(const rv::OffscreenRenderer& r) {
  std::vector<int> xs;
  for (int y = 420; y < 1100; y += 40)
    for (int x = 1; x < r.width(); ++x)
      if ((r.PixelAt(x, y) & 0xffffff) != (r.PixelAt(x - 1, y) & 0xffffff)) xs.push_back(x);
  return xs;
}

TEST(FlappyLooks, OnePixelPlayIsACoarsePictureAndTheTitleIsSharpAgain) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  modetest::ModeGame g(rv::game::kOnePixel);
  rv::Camera* cam = rv::Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->pixelSize, kPixelUnits);
  g.Press();
  g.Release();
  g.Frames(40);

  rv::OffscreenRenderer r;
  std::string error;
  ASSERT_TRUE(r.Open(720, 1280, &error)) << error;
  r.Render(g.engine);
  // Every edge in the play lies on the one grid of the picture's pixels.
  const float k = 1280.f / (2.f * cam->orthographicSize) * kPixelUnits;  // screen pixels per picture pixel
  const std::vector<int> xs = Edges(r);
  ASSERT_GT(xs.size(), 10u) << "pipes, houses and the far city make edges";
  for (int x : xs) {
    const float off = std::fmod(static_cast<float>(x - xs.front()) + 1000.f * k, k);
    EXPECT_TRUE(off < 1.5f || off > k - 1.5f) << "an edge at x " << x << " is off the grid by " << off;
  }

  // The title, and any other mode, is drawn sharp.
  g.game->ShowTitleScreen();
  g.Frame();
  EXPECT_EQ(cam->pixelSize, 0.f);
  g.game->ChangeModeTo(rv::game::kOnePixel);
  g.game->StartGame();
  g.Frame();
  EXPECT_EQ(cam->pixelSize, kPixelUnits);
  g.game->ChangeModeTo(rv::game::kFlappyRun);
  g.Frame();
  EXPECT_EQ(cam->pixelSize, 0.f);
}

// A new run puts the character back at its start: its trail starts there too, with no streak
// from where the last run ended.
TEST(FlappyLooks, ANewRunStartsTheTrailAfresh) {
  modetest::ModeGame g(rv::game::kFlappyRun);
  auto* mode = g.As<FDGamesceneFlappy>();
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(mode->Character, nullptr);
  auto* trail = mode->Character->m_objectTrail->GetComponent<rv::TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  for (int i = 0; i < 6; ++i) {
    g.Press();
    g.Release();
    g.Frames(12);
  }
  ASSERT_GT(trail->pointCount(), 2) << "the flight leaves a trail";
  mode->Gamescene_Setuplevel(true);
  EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
