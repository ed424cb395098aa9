// A camera with a pixel size: the world drawn as a coarse picture, the sharp layers over it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace rv::test {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kWhite{1, 1, 1, 1};

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
  int count = 0;
  int w() const { return x1 - x0 + 1; }
  int h() const { return y1 - y0 + 1; }
};

class CoarsePicture : public RenderFixture {
 protected:
  static constexpr float kUnit = 8.f;  // scene units per picture pixel: 8 screen pixels here

  /// Where the pixels of colour `c` lie in the last frame.
  Box Find(Color c) const {
    Box b;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (IsNear(At(x, y), c, 2)) {
          b.x0 = std::min(b.x0, x);
          b.y0 = std::min(b.y0, y);
          b.x1 = std::max(b.x1, x);
          b.y1 = std::max(b.y1, y);
          ++b.count;
        }
    return b;
  }
};

TEST_F(CoarsePicture, TheWorldIsDrawnInWholePixelsLaidOnTheWorldsGrid) {
  camera->pixelSize = kUnit;
  camera->sharpFromOrder = 100;
  // One picture pixel off the grid, a sliver thinner than a pixel, and the same sliver in a
  // sharp layer.
  SpriteRenderer* dot = AddSprite("dot", Sprite::Solid(kRed), {3.3f, 5.1f}, {kUnit, kUnit});
  AddSprite("sliver", Sprite::Solid(kGreen), {-40, 0}, {2, 60});
  AddSprite("sharp", Sprite::Solid(kWhite), {40, 0}, {2, 60}, 100);
  Draw();

  Box d = Find(kRed);
  EXPECT_EQ(d.count, 64);
  EXPECT_EQ(d.w(), 8);
  EXPECT_EQ(d.h(), 8);
  // The camera's middle is world (0, 0) at screen (80, 160): the grid's lines are 8 apart.
  EXPECT_EQ(d.x0 % 8, 0);
  EXPECT_EQ(d.y0 % 8, 0);
  EXPECT_EQ(Find(kGreen).w(), 8) << "a sliver still covers a whole picture pixel";
  EXPECT_EQ(Find(kWhite).w(), 2) << "the sharp layer is drawn at the screen's resolution";

  // The camera glides by less than a picture pixel: the picture moves with it, smoothly and
  // unchanged in shape.
  camera->transform().SetPosition({3, 0, -10});
  Draw();
  const Box moved = Find(kRed);
  EXPECT_EQ(moved.count, 64);
  EXPECT_EQ(moved.x0, d.x0 - 3);
  EXPECT_EQ(moved.y0, d.y0);

  // A frame later the picture shows where things are now, not a kept copy.
  dot->transform().SetPosition({3.3f - 2 * kUnit, 5.1f + kUnit, 0});
  Draw();
  const Box next = Find(kRed);
  EXPECT_EQ(next.x0, moved.x0 - 16);
  EXPECT_EQ(next.y0, moved.y0 - 8);

  // No pixel size: the world is sharp again.
  camera->pixelSize = 0;
  Draw();
  EXPECT_EQ(Find(kGreen).w(), 2);
  EXPECT_EQ(Find(kRed).count, 64);
}

TEST_F(CoarsePicture, AnUprightSpriteIgnoresItsObjectsTurn) {
  camera->pixelSize = kUnit;
  SpriteRenderer* dot = AddSprite("dot", Sprite::Solid(kRed), {0, 0}, {kUnit, kUnit});
  dot->upright = true;
  for (float angle : {0.f, 30.f, 45.f, 160.f}) {
    SCOPED_TRACE(angle);
    dot->transform().SetEulerAngles({0, 0, angle});
    Draw();
    const Box d = Find(kRed);
    EXPECT_EQ(d.count, 64);
    EXPECT_EQ(d.w(), 8);
  }
}

}  // namespace
}  // namespace rv::test
