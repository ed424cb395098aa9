// Balls: a sphere-shaded disc with a pattern and a surface finish. Balls spin in play, so
// the shading and every finish are round (no light spot that would turn with the ball).
#include <algorithm>
#include <cmath>

#include "engine/render/RasterCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRaster.h"

namespace rv::raster {
namespace {

constexpr float kSeam = 0.055f;  // seam width, fraction of the radius

Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Smooth 2D value noise in [0, 1).
float Noise2(float x, float y, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  // The offset keeps lattice indices positive for slightly negative input: x = -5.3 floors to -6
  // and becomes 1018.
  const auto ix = static_cast<uint32_t>(static_cast<int>(fx) + 1024), iy = static_cast<uint32_t>(static_cast<int>(fy) + 1024);
  float tx = x - fx, ty = y - fy;
  // Eases both weights so the slope is zero at lattice lines; plain linear weights would show
  // creases there.
  tx = tx * tx * (3.f - 2.f * tx);
  ty = ty * ty * (3.f - 2.f * ty);
  const float a = math::Lerp(Hash01(ix, iy, seed), Hash01(ix + 1, iy, seed), tx);
  const float b = math::Lerp(Hash01(ix, iy + 1, seed), Hash01(ix + 1, iy + 1, seed), tx);
  return math::Lerp(a, b, ty);
}

// Signed distance to a regular n-gon with a corner at angle `turn`, negative inside. The clamp
// keeps n within the fixed arrays.
float Polygon(float u, float v, int n, float radius, float turn) {
  float xs[12], ys[12];
  n = std::clamp(n, 3, 12);
  for (int i = 0; i < n; ++i) {
    const float a = turn + 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
    xs[i] = std::cos(a) * radius;
    ys[i] = std::sin(a) * radius;
  }
  return sdf::Polygon(u, v, xs, ys, n);
}

// How much of colorB shows at (u, v) on the unit disc; `out` may paint a seam instead.
float PatternMix(const Sprite& s, float u, float v, Color& out) {
  // Zero alpha means no seam here: PaintBall lets `out` replace the mixed colour only when its
  // alpha is above zero.
  out = Color::Clear();
  const int n = std::max(2, s.count);
  auto line = [](float d) { return d < kSeam * 0.5f ? 1.f : 0.f; };
  switch (s.variant) {
    case Sprite::kBallClassic:
    default: {
      // Two straight lines through the middle and two side arcs; each arc crosses the horizontal
      // axis 1.45 - 1.1 = 0.35 from the centre.
      const float d = std::min({std::fabs(u), std::fabs(v), std::fabs(std::hypot(u - 1.45f, v) - 1.1f),
                                std::fabs(std::hypot(u + 1.45f, v) - 1.1f)});
      return line(d);
    }
    case Sprite::kBallStripes: {
      // Bands are equal in latitude, so they look narrower towards the poles. With n = 4, v = 0.8
      // gives 3.18, band 3, colorB. The clamp matters because samples on edge pixels can fall
      // outside the disc, where asin has no value.
      const float lat = std::asin(math::Clamp(v, -1.f, 1.f));
      const int i = static_cast<int>(std::floor((lat / kPi + 0.5f) * static_cast<float>(n)));
      return (i % 2 == 1) ? 1.f : 0.f;
    }
    case Sprite::kBallHalves: {
      const float curve = 0.3f * v * v - 0.12f;
      if (std::fabs(u - curve) < kSeam * 0.35f) out = Scale(s.colorA, 0.35f);
      return u > curve ? 1.f : 0.f;
    }
    case Sprite::kBallWedges: {
      if (u * u + v * v < 0.17f * 0.17f) {
        out = math::Lerp(s.colorA, Color::White(), 0.75f);
        return 0.f;
      }
      // Doubling makes the number of wedges even, so colours still alternate where the circle
      // closes. An angle of exactly 2 pi yields index `wedges`, even like wedge 0.
      const int wedges = std::max(2, n) * 2;
      const float ang = std::atan2(v, u) + kPi;
      const int i = static_cast<int>(ang / (2.f * kPi / static_cast<float>(wedges)));
      return (i % 2 == 1) ? 1.f : 0.f;
    }
    case Sprite::kBallDots: {
      constexpr float kSpacing = 0.5f;
      // Finds the nearest dot of a triangular grid: rows 0.433 apart, odd ones shifted by 0.25, so
      // neighbouring dots are about 0.5 apart. For (0.3, 0.3) the row is 1 and the dot centre
      // (0.25, 0.433), 0.142 away, hence inside the dot.
      const float row = std::round(v / (kSpacing * 0.866f));
      const float offset = (static_cast<int>(row) & 1) ? kSpacing * 0.5f : 0.f;
      const float cx = std::round((u - offset) / kSpacing) * kSpacing + offset;
      const float cy = row * kSpacing * 0.866f;
      return std::hypot(u - cx, v - cy) < 0.15f ? 1.f : 0.f;
    }
    case Sprite::kBallStar: {
      float xs[10], ys[10];
      for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? 0.72f : 0.3f;
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5.f;
        xs[i] = std::cos(a) * r;
        ys[i] = std::sin(a) * r;
      }
      return sdf::Polygon(u, v, xs, ys, 10) < 0.f ? 1.f : 0.f;
    }
    case Sprite::kBallPanels: {
      // Three unit circles centred 1.25 out, a third of a turn apart. Their centres are about 2.17
      // from each other, so they never overlap and `inside` is 0 or 1; the middle of the ball lies
      // in none.
      int inside = 0;
      float seam = 1.f;
      for (int k = 0; k < 3; ++k) {
        const float a = kPi * 0.5f + static_cast<float>(k) * 2.f * kPi / 3.f;
        const float d = std::hypot(u - std::cos(a) * 1.25f, v - std::sin(a) * 1.25f) - 1.f;
        if (d < 0) ++inside;
        seam = std::min(seam, std::fabs(d));
      }
      if (seam < kSeam * 0.4f) out = Scale(s.colorA, 0.4f);
      return (inside % 2 == 1) ? 1.f : 0.f;
    }
    case Sprite::kBallBand: {
      const float d = std::fabs(std::fabs(v) - 0.3f);
      if (d < kSeam * 0.3f) out = Scale(s.colorB, 0.5f);
      return std::fabs(v) < 0.3f ? 1.f : 0.f;
    }
    case Sprite::kBallChecker: {
      // Lifts the point onto the front of the sphere, so cells of equal angle look squeezed near
      // the rim. The max keeps the root real for samples just outside the disc.
      const float z = std::sqrt(std::max(0.f, 1.f - u * u - v * v));
      const float lon = std::atan2(u, z), lat = std::asin(math::Clamp(v, -1.f, 1.f));
      const float cell = kPi / static_cast<float>(std::max(2, n));
      // Floor, not truncation, keeps the two cells beside the centre different: with n = 4,
      // longitudes of 30 and -30 degrees give 0 and -1.
      const int i = static_cast<int>(std::floor(lon / cell)) + static_cast<int>(std::floor(lat / cell));
      return (i & 1) ? 1.f : 0.f;
    }
    case Sprite::kBallPlain:
      return 0.f;
    case Sprite::kBallSpiral: {
      const float r = std::hypot(u, v);
      const float arms = static_cast<float>(std::max(1, s.count));
      // Where atan2 jumps by a full turn, t jumps by 2 * arms, an even number, so the parity and
      // the colour stay continuous there.
      const float t = (std::atan2(v, u) * arms / (2.f * kPi) + r * 1.6f) * 2.f;
      return (static_cast<int>(std::floor(t)) & 1) ? 1.f : 0.f;
    }
    case Sprite::kBallZigzag: {
      const float teeth = static_cast<float>(std::max(2, s.count));
      // u spans 2, so the phase spans `teeth` full waves across the disc. The band's middle then
      // swings between -0.225 and 0.225.
      const float phase = u * teeth * 0.5f;
      const float tri = std::fabs(phase - std::floor(phase) - 0.5f) * 2.f;  // 0..1 triangle wave
      const float centre = (tri - 0.5f) * 0.45f;
      const float d = std::fabs(v - centre);
      if (std::fabs(d - 0.2f) < kSeam * 0.3f) out = Scale(s.colorB, 0.55f);
      return d < 0.2f ? 1.f : 0.f;
    }
    case Sprite::kBallTarget: {
      const float rings = static_cast<float>(std::max(1, s.count));
      // Cuts the radius into 2 * rings equal bands. With 3 rings the innermost is colorB and the
      // sixth, at the rim, colorA.
      const int i = static_cast<int>(std::floor(std::hypot(u, v) * rings * 2.f));
      return (i & 1) ? 0.f : 1.f;
    }
    case Sprite::kBallSoccer: {
      if (Polygon(u, v, 5, 0.34f, kPi * 0.5f) < 0.f) return 1.f;
      for (int k = 0; k < 5; ++k) {
        // The outer pentagons sit opposite the flat sides of the middle one, between the
        // directions of its corners.
        const float a = kPi * 1.5f + 2.f * kPi * static_cast<float>(k) / 5.f;
        if (Polygon(u - std::cos(a) * 0.98f, v - std::sin(a) * 0.98f, 5, 0.3f, a) < 0.f) return 1.f;
        // Seams from the middle pentagon's corners out to the edge pentagons.
        const float ca = kPi * 0.5f + 2.f * kPi * static_cast<float>(k) / 5.f;
        const float sd = sdf::Segment(u, v, std::cos(ca) * 0.34f, std::sin(ca) * 0.34f, std::cos(ca) * 0.8f,
                                      std::sin(ca) * 0.8f);
        if (sd < kSeam * 0.3f) out = Scale(s.colorB, 0.8f);
      }
      return 0.f;
    }
    case Sprite::kBallHeart: {
      // The classic implicit heart, centred and filling most of the disc.
      const float x = u * 1.25f, y = v * 1.25f + 0.2f;
      const float a = x * x + y * y - 0.6f;
      return a * a * a - x * x * y * y * y < 0.f ? 1.f : 0.f;
    }
  }
}

// The finish's brightness factor and a colour it may blend in (`over` with its alpha).
float FinishShade(const Sprite& s, float u, float v, float r2, int x, int y, Color& over) {
  over = Color::Clear();
  const float r = std::sqrt(r2);
  // Falls from 1.1 in the middle to 0.5 at the rim, and depends on the radius alone so that
  // spinning does not show.
  float shade = 1.1f - 0.6f * std::pow(r2, 1.6f);
  switch (s.finish) {
    case Sprite::kFinishLeather:
      shade *= 0.94f + 0.09f * Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), s.seed);
      break;
    case Sprite::kFinishGloss: {
      shade = 1.22f - 0.75f * std::pow(r2, 1.4f);
      // A soft white ring peaking at 80% of the radius, where it reaches an alpha of 0.45.
      const float rim = std::exp(-std::pow((r - 0.8f) / 0.05f, 2.f));
      over = Color::White().WithAlpha(0.45f * rim);
      break;
    }
    case Sprite::kFinishMetal:
      shade = (0.75f + 0.45f * std::cos(r * 11.f)) * (1.15f - 0.5f * r2);
      break;
    case Sprite::kFinishGlitter: {
      // Halving the coordinates gives each 2 by 2 pixel block one value, so a sparkle is larger
      // than a pixel. A value of 0.965 gives half strength.
      const float h = Hash01(static_cast<uint32_t>(x / 2), static_cast<uint32_t>(y / 2), s.seed + 77u);
      if (h > 0.93f) over = Color::White().WithAlpha((h - 0.93f) / 0.07f);
      break;
    }
    case Sprite::kFinishMarble: {
      // Two scales of noise bend the straight stripes of the sine below; veins run where it
      // crosses zero, strongest on the crossing and gone at 0.16.
      const float n = Noise2(u * 2.5f + 4.f, v * 2.5f + 4.f, s.seed + 3u) * 5.f + Noise2(u * 6.f, v * 6.f, s.seed) * 1.2f;
      const float vein = std::fabs(std::sin((u * 1.5f + v + n) * kPi));
      if (vein < 0.16f) over = s.colorB.WithAlpha(1.f - vein / 0.16f);
      break;
    }
    default:
      break;
  }
  return shade;
}

}  // namespace

// Fills the whole canvas with one ellipse. The pattern is sampled four times per pixel, as its
// edges are hard, while the smoother finish is evaluated once at the pixel centre.
void PaintBall(const Sprite& s, float outlinePx, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const float a = static_cast<float>(w) * 0.5f, b = static_cast<float>(h) * 0.5f;
  static constexpr float kSub[4][2] = {{-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Measured from the middle of the canvas with y flipped to point up, which sets the star,
      // heart and pentagons upright.
      const float px = static_cast<float>(x) + 0.5f - a, py = b - (static_cast<float>(y) + 0.5f);
      const float d = sdf::Ellipse(px, py, a, b);
      const float cov = sdf::Coverage(d);
      if (cov <= 0.f) continue;
      Color sum{0, 0, 0, 0};
      for (const auto& o : kSub) {
        const float u = (px + o[0]) / a, v = (py + o[1]) / b;
        Color seam;
        const float mixB = PatternMix(s, u, v, seam);
        Color col = math::Lerp(s.colorA, s.colorB, mixB);
        if (seam.a > 0) col = seam;
        sum = {sum.r + col.r * 0.25f, sum.g + col.g * 0.25f, sum.b + col.b * 0.25f, sum.a + col.a * 0.25f};
      }
      const float u = px / a, v = py / b;
      // An edge pixel can be partly covered while its centre lies outside the disc; the clamp
      // holds its shade at the rim value.
      const float r2 = std::min(1.f, u * u + v * v);
      Color over;
      const float shade = FinishShade(s, u, v, r2, x, y, over);
      // The finish colour's alpha serves only as the blend weight; taking sum's alpha keeps the
      // ball's own opacity.
      if (over.a > 0.f) sum = math::Lerp(sum, over.WithAlpha(sum.a), over.a);
      Color col = Scale(sum, shade);
      // Adding outlinePx to the distance shrinks the shape, so the outline takes its width from
      // inside the ball. Mixing after the shading leaves its colour unshaded.
      if (outlinePx > 0.f) col = math::Lerp(s.outlineColor, col, sdf::Coverage(d + outlinePx));
      c.Over(x, y, col, cov);
    }
  }
}

}  // namespace rv::raster
