// The procedural looks, painted on the CPU, checked at chosen texture pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/RasterCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRaster.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextCache.h"

namespace rv {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

struct Probe {
  float fx, fy;  // fraction of the texture (0..1, y down)
  float alpha;   // expected coverage
  Color color;   // expected colour where alpha > 0
};

struct ShapeCase {
  const char* what;
  Sprite sprite;
  std::vector<Probe> probes;
};

// Sets the shape and the two colours and leaves the remaining fields at their defaults, for shapes
// that need settings the factory functions don't give.
Sprite Make(Sprite::Shape shape, Color a, Color b = kWhite) {
  Sprite s;
  s.shape = shape;
  s.colorA = a;
  s.colorB = b;
  return s;
}

// Each case pairs points that must be covered with points that must be empty or in the other
// colour, so a shape that fills its whole texture would fail as surely as one that is missing.
std::vector<ShapeCase> Cases() {
  std::vector<ShapeCase> v;
  v.push_back({"disc: solid middle, empty corners", Sprite::Disc(kRed, 64),
               {{0.5f, 0.5f, 1, kRed}, {0.02f, 0.02f, 0, kRed}, {0.5f, 0.02f, 1, kRed}}});
  v.push_back({"ring: hollow middle", Sprite::RingOf(kBlue, 0.2f, 64),
               {{0.5f, 0.5f, 0, kBlue}, {0.5f, 0.06f, 1, kBlue}, {0.02f, 0.02f, 0, kBlue}}});
  Sprite outlined = Sprite::Disc(kRed, 64);
  // At 0.05 of 64 pixels the probe reads row 3, within the 6-pixel outline. The outline takes its
  // width from the disc's inside, so the middle stays red.
  outlined.outline = 6;
  outlined.outlineColor = kBlue;
  v.push_back({"outline inside the edge", outlined, {{0.5f, 0.5f, 1, kRed}, {0.5f, 0.05f, 1, kBlue}}});
  Sprite rounded = Sprite::Rounded(kRed, 0.5f, 128, 64);
  v.push_back({"pill: round ends", rounded, {{0.01f, 0.02f, 0, kRed}, {0.5f, 0.02f, 1, kRed}, {0.02f, 0.5f, 1, kRed}}});
  Sprite stripes = Make(Sprite::Shape::Stripes, kRed, kBlue);
  // Four stripes take a quarter of the width each. The probes sit near their centres at 0.125,
  // 0.375, 0.625 and 0.875, clear of the blended borders.
  stripes.count = 4;
  v.push_back({"stripes alternate", stripes,
               {{0.12f, 0.5f, 1, kRed}, {0.37f, 0.5f, 1, kBlue}, {0.62f, 0.5f, 1, kRed}, {0.88f, 0.5f, 1, kBlue}}});
  v.push_back({"gradient: top to bottom", Make(Sprite::Shape::Gradient, kRed, kBlue),
               {{0.5f, 0.01f, 1, kRed}, {0.5f, 0.99f, 1, kBlue}, {0.5f, 0.5f, 1, {0.5f, 0, 0.5f, 1}}}});
  v.push_back({"triangle points up", Make(Sprite::Shape::Triangle, kRed),
               {{0.5f, 0.1f, 1, kRed}, {0.1f, 0.1f, 0, kRed}, {0.05f, 0.97f, 1, kRed}}});
  Sprite arc = Make(Sprite::Shape::Arc, kRed);
  arc.arcFrom = 0;
  // The angles are in degrees, and 0 to 180 sweeps across the top, so the matching point at the
  // bottom must stay empty.
  arc.arcTo = 180;
  arc.thickness = 0.3f;
  v.push_back({"arc: only the upper half", arc, {{0.5f, 0.04f, 1, kRed}, {0.5f, 0.96f, 0, kRed}}});
  Sprite glow = Sprite::Glow(kWhite);
  v.push_back({"glow fades out", glow, {{0.5f, 0.5f, 1, kWhite}, {0.5f, 0.01f, 0, kWhite}}});
  Sprite trap = Make(Sprite::Shape::Trapezoid, kRed);
  trap.corner = 0.5f;
  v.push_back({"trapezoid: narrow top", trap, {{0.05f, 0.05f, 0, kRed}, {0.5f, 0.05f, 1, kRed}, {0.05f, 0.95f, 1, kRed}}});
  Sprite ball = Make(Sprite::Shape::Ball, kRed, kBlue);
  ball.variant = Sprite::kBallHalves;
  v.push_back({"ball halves in two colours", ball,
               {{0.25f, 0.5f, 1, {0.95f, 0, 0, 1}}, {0.8f, 0.5f, 1, {0, 0, 0.95f, 1}}, {0.02f, 0.02f, 0, kRed}}});
  Sprite net = Make(Sprite::Shape::Net, kWhite);
  net.corner = 0.5f;
  v.push_back({"net: rim on top, nothing beside the narrow bottom", net,
               {{0.5f, 0.01f, 1, kWhite}, {0.05f, 0.97f, 0, kWhite}}});
  return v;
}

TEST(SpriteRaster, ShapesCoverWhereTheyShould) {
  for (const ShapeCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    RasterCanvas canvas;
    // Painting at the sprite's own texture size keeps one design pixel equal to one canvas pixel.
    const int w = c.sprite.texWidth, h = c.sprite.texHeight;
    raster::PaintSprite(c.sprite, w, h, canvas);
    ASSERT_EQ(canvas.width(), w);
    for (const Probe& p : c.probes) {
      // The cast rounds down: 0.99 of 64 is 63.36 and gives 63, the last pixel. A fraction of
      // exactly 1 would index past the edge, so probes must stay below it.
      const auto& px = canvas.at(static_cast<int>(p.fx * w), static_cast<int>(p.fy * h));
      EXPECT_NEAR(px.a, p.alpha, 0.1f) << p.fx << "," << p.fy;
      // Colour means nothing where there is no coverage, so the colour listed with an alpha 0
      // probe is not compared.
      if (p.alpha > 0.5f) {
        EXPECT_NEAR(px.r, p.color.r, 0.15f) << p.fx << "," << p.fy;
        EXPECT_NEAR(px.g, p.color.g, 0.15f) << p.fx << "," << p.fy;
        EXPECT_NEAR(px.b, p.color.b, 0.15f) << p.fx << "," << p.fy;
      }
    }
  }
}

TEST(SpriteRaster, EdgesAreAntiAliasedAndKeepTheirColour) {
  RasterCanvas canvas;
  raster::PaintSprite(Sprite::Disc(kRed, 64), 64, 64, canvas);
  int partial = 0;
  for (int x = 0; x < 64; ++x) {
    // Row 20 crosses the circle once on the left and once on the right, so at least two pixels are
    // partly covered.
    const auto& px = canvas.at(x, 20);
    if (px.a > 0.05f && px.a < 0.95f) {
      ++partial;
      // Canvas colour is not multiplied by alpha: a half-covered pixel still reads red 1 with
      // alpha 0.5.
      EXPECT_NEAR(px.r, 1.f, 0.01f);  // the fringe is red, not darkened towards black
    }
  }
  EXPECT_GE(partial, 2);
}

TEST(SpriteRaster, ALookKeepsItsProportionsAtAnotherSize) {
  Sprite s = Sprite::Disc(kRed, 64);
  s.outline = 4;
  s.outlineColor = kBlue;
  RasterCanvas small, large;
  raster::PaintSprite(s, 64, 64, small);
  raster::PaintSprite(s, 256, 256, large);
  // The outline is 4 design pixels: 16 pixels at four times the size.
  EXPECT_NEAR(large.at(128, 10).b, 1.f, 0.05f);
  EXPECT_NEAR(large.at(128, 20).r, 1.f, 0.05f);
  // At the design size the outline takes rows 0 to 3, so row 2 is blue and row 6 already red. The
  // large canvas uses the same rule with rows 0 to 15.
  EXPECT_NEAR(small.at(32, 2).b, 1.f, 0.05f);
  EXPECT_NEAR(small.at(32, 6).r, 1.f, 0.05f);
}

TEST(SpriteRaster, ScenerySpritesAreDeterministicAndFramesDiffer) {
  Sprite crowd = Make(Sprite::Shape::Crowd, {0.3f, 0.4f, 0.8f, 1}, {0.2f, 0.2f, 0.3f, 1});
  crowd.count = 12;
  crowd.seed = 5;
  crowd.texWidth = 360;
  crowd.texHeight = 120;
  std::vector<uint32_t> a, b, c;
  RasterCanvas canvas;
  raster::PaintSprite(crowd, 360, 120, canvas);
  canvas.Pack(a);
  // The same canvas is painted again without being cleared here, so the comparison also shows that
  // nothing of the earlier picture leaks into the next one.
  raster::PaintSprite(crowd, 360, 120, canvas);
  canvas.Pack(b);
  EXPECT_EQ(a, b);
  crowd.variant = 1;
  raster::PaintSprite(crowd, 360, 120, canvas);
  canvas.Pack(c);
  size_t differ = 0;
  for (size_t i = 0; i < a.size(); ++i) differ += a[i] != c[i];
  // The texture has 360 * 120 = 43,200 pixels, so more than 864 must change; a few differing edge
  // pixels would not be enough.
  EXPECT_GT(differ, a.size() / 50);  // people moved between the frames
}

TEST(SpriteRaster, PackReportsOpaqueTextures) {
  std::vector<uint32_t> px;
  RasterCanvas canvas;
  raster::PaintSprite(Sprite::Solid(kRed), 4, 4, canvas);
  // Pack returns true when every pixel is opaque. The disc further down has empty corners and so
  // must give false.
  EXPECT_TRUE(canvas.Pack(px));
  // Packed pixels are 0xAARRGGBB, so opaque red has its two high bytes set.
  EXPECT_EQ(px[0], 0xFFFF0000u);
  raster::PaintSprite(Sprite::Disc(kRed, 16), 16, 16, canvas);
  EXPECT_FALSE(canvas.Pack(px));
}

TEST(SizeLadders, SteadyAndBounded) {
  int last = 0;
  // Steps of 1% are finer than the ladder's own, so the loop meets its steps one after another and
  // catches any place where a larger request would get a smaller texture.
  for (float px = 1; px < 3000; px *= 1.01f) {
    const int s = SpriteTextureCache::LadderSize(px);
    EXPECT_GE(s, last);
    EXPECT_LE(s, 2048);
    // Past the 2048 cap the texture is smaller than the request, so the lower limit applies only
    // up to there.
    if (px <= 2048) {
      EXPECT_GE(s, static_cast<int>(px) - 1);
    }
    if (px > 24 && px < 2000) {  // a step never stretches a texture by more than 6%
      // A request for 100 pixels may give at most 107: 6% more, plus one for rounding.
      EXPECT_LE(s, px * 1.06f + 1.f);
    }
    last = s;
  }
  EXPECT_EQ(SpriteTextureCache::LadderSize(100.f), SpriteTextureCache::LadderSize(100.f));
  // Animated sizes between 40 and 80 pixels use a handful of font sizes, not forty.
  int distinct = 0, prev = -1;
  for (float px = 40; px <= 80; px += 0.25f) {
    const int s = TextCache::LadderSize(px);
    // Adds one whenever the size differs from the previous one, and the starting -1 makes the
    // first size count. The 161 requests between 40 and 80 may give no more than 16 such changes.
    distinct += s != prev;
    prev = s;
  }
  EXPECT_LE(distinct, 16);
}

}  // namespace
}  // namespace rv
