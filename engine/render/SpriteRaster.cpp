/*
 * Paints a procedural look pixel by pixel from signed distances, which are negative inside a shape
 * and positive outside it. PaintSprite resets the canvas to the wanted size first, because
 * everything after it reads the size from the canvas, and then picks a painter by shape. The plain
 * shapes go through Shade, which takes one function for the silhouette and one for the colour.
 * Planks, balls, nets and crowds are handed to painters of their own. No state is kept between
 * calls.
 */
#include "engine/render/SpriteRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RasterCanvas.h"
#include "engine/render/Sprite.h"

namespace rv::raster {

// Mixes the three inputs into 32 bits and keeps the upper 24, which a float holds exactly. The
// largest result is therefore 16777215 / 16777216, so 1 is not reached.
float Hash01(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) / 16777216.f;
}

namespace {

inline float Smooth(float t) {
  t = math::Clamp01(t);
  return t * t * (3.f - 2.f * t);
}

/// Runs over every pixel in centred coordinates (y up): `dist` gives the silhouette's signed
/// distance in pixels, `fill` the colour inside; the outline is the band of width `outline`
/// inside the silhouette.
template <class Dist, class Fill>
void Shade(RasterCanvas& c, const Sprite& s, float outline, Dist&& dist, Fill&& fill) {
  const float a = static_cast<float>(c.width()) * 0.5f, b = static_cast<float>(c.height()) * 0.5f;
  for (int y = 0; y < c.height(); ++y) {
    // Samples lie at pixel centres, and rows count downwards while y points up. In a canvas 4
    // high, row 0 has py = 2 - 0.5 = 1.5.
    const float py = b - (static_cast<float>(y) + 0.5f);
    for (int x = 0; x < c.width(); ++x) {
      const float px = static_cast<float>(x) + 0.5f - a;
      const float d = dist(px, py);
      const float cov = sdf::Coverage(d);
      if (cov <= 0.f) continue;
      Color col = fill(px, py);
      // Moving the distance by `outline` gives the coverage of the shape shrunk by that width.
      // Near the edge the outline colour wins, and deeper inside the fill does.
      if (outline > 0.f) col = math::Lerp(s.outlineColor, col, sdf::Coverage(d + outline));
      c.Over(x, y, col, cov);
    }
  }
}

/// Signed distance to the angular range [from, from + span] (radians) around the centre,
/// measured in pixels along the arc's ends.
float SectorDistance(float px, float py, float from, float span) {
  // A full turn has no ends to cut at, so every point counts as far inside.
  if (span >= 2.f * kPi - 1e-4f) return -1e6f;
  const float rho = std::sqrt(px * px + py * py);
  float ang = std::atan2(py, px) - from;
  ang = std::fmod(ang, 2.f * kPi);
  // fmod keeps the sign of its input, so negative angles are brought into [0, 2π) before they are
  // compared with the span.
  if (ang < 0) ang += 2.f * kPi;
  if (ang <= span) {
    // The nearer end is a ray from the centre, and rho × sin(angle) is the perpendicular distance
    // to it. Beyond 90° the ray's closest point is the centre itself, hence the cap. At rho 40,
    // 30° inside an end, the result is -20.
    const float inside = std::min(ang, span - ang);
    return -rho * std::sin(std::min(inside, kPi * 0.5f));
  }
  const float outside = std::min(ang - span, 2.f * kPi - ang);
  return rho * std::sin(std::min(outside, kPi * 0.5f));
}

// Writes `points` × 2 vertices, so both arrays need that much room. Even vertices are tips and odd
// ones are notches at 0.45 of the radius; the first tip points straight up.
void StarPolygon(int points, float a, float b, float* xs, float* ys) {
  const int n = points * 2;
  for (int i = 0; i < n; ++i) {
    const float r = (i % 2 == 0) ? 1.f : 0.45f;
    const float ang = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
    xs[i] = std::cos(ang) * a * r;
    ys[i] = std::sin(ang) * b * r;
  }
}

// The canvas's half width and height, the smaller of the two, and the outline's width, all in
// canvas pixels.
struct Extent {
  float a, b, minHalf, outline;
};

void PaintRing(const Sprite& s, const Extent& e, RasterCanvas& c) {
  const float a = e.a, b = e.b, minHalf = e.minHalf;
  const float t = std::clamp(s.thickness, 0.f, 1.f) * minHalf;
  const bool arc = s.shape == Sprite::Shape::Arc;
  float from = s.arcFrom * kDeg2Rad;
  float span = (s.arcTo - s.arcFrom) * kDeg2Rad;
  // An end before the start wraps round through 0°: from 350° to 10° gives -340°, which becomes a
  // span of 20°.
  if (span < 0) span = std::fmod(span, 2.f * kPi) + 2.f * kPi;
  Shade(
      c, s, e.outline,
      [=](float px, float py) {
        const float el = sdf::Ellipse(px, py, a, b);
        // Turns the ellipse's distance into that of a band of width t just inside its edge. With t
        // = 10, el = 0 and el = -10 both give 0, and the middle, el = -5, gives -5.
        float d = std::fabs(el + t * 0.5f) - t * 0.5f;
        // The larger distance is the intersection of ring and sector. The point is first scaled to
        // a circle of radius minHalf, so on a stretched canvas the angles are those of the
        // unstretched look.
        if (arc) d = std::max(d, SectorDistance(px / a * minHalf, py / b * minHalf, from, span));
        return d;
      },
      [&s](float, float) { return s.colorA; });
}

void PaintStripes(const Sprite& s, const Extent& e, RasterCanvas& c) {
  const float a = e.a, b = e.b;
  const int n = std::max(1, s.count);
  const float band = 2.f * a / static_cast<float>(n);  // the sprite width over n, exactly
  Shade(
      c, s, e.outline, [a, b](float px, float py) { return sdf::Box(px, py, a, b); },
      [&](float px, float) {
        const float u = (px + a) / band;
        // The clamp keeps rounding at the sprite's edges from selecting a band that does not
        // exist.
        const int i = std::clamp(static_cast<int>(std::floor(u)), 0, n - 1);
        const float f = u - static_cast<float>(i);
        const Color mine = (i % 2 == 0) ? s.colorA : s.colorB;
        // Blend with the neighbouring band over the pixel that straddles the border.
        const float toLeft = f * band, toRight = (1.f - f) * band;
        // A pixel centred on the border mixes both colours equally, and from half a pixel away it
        // is pure. With width 10 and 4 bands, the pixel centred at 2.5 has u = 1 and toLeft = 0,
        // so it is half and half. The outermost edges have no neighbour and are not blended.
        if (toLeft < 0.5f && i > 0) return math::Lerp((i % 2 == 0) ? s.colorB : s.colorA, mine, 0.5f + toLeft);
        if (toRight < 0.5f && i < n - 1) return math::Lerp((i % 2 == 0) ? s.colorB : s.colorA, mine, 0.5f + toRight);
        return mine;
      });
}

void PaintBurst(const Sprite& s, const Extent& e, RasterCanvas& c) {
  const float a = e.a, b = e.b, minHalf = e.minHalf;
  const int rays = std::clamp(s.count, 1, 64);
  // The circle holds 2 × rays sectors, an even number, so the colours still alternate where it
  // closes. 8 rays give 16 sectors of 22.5°.
  const float sector = kPi / static_cast<float>(rays);  // a ray and a gap each
  Shade(
      c, s, e.outline, [a, b](float px, float py) { return sdf::Ellipse(px, py, a, b); },
      [&](float px, float py) {
        const float qx = px / a * minHalf, qy = py / b * minHalf;
        const float rho = std::sqrt(qx * qx + qy * qy);
        // Sector 0, in colorA, is centred on straight down. The 4π added below makes the angle
        // positive before fmod.
        float ang = std::atan2(qy, qx) + kPi * 0.5f + sector * 0.5f;
        ang = std::fmod(ang + 4.f * kPi, 2.f * kPi);
        const int i = static_cast<int>(ang / sector);
        const float f = ang / sector - static_cast<float>(i);
        const float edge = rho * std::sin(std::min(f, 1.f - f) * sector);  // px to nearest border
        const Color mine = (i % 2 == 0) ? s.colorA : s.colorB;
        const Color other = (i % 2 == 0) ? s.colorB : s.colorA;
        return edge < 0.5f ? math::Lerp(other, mine, 0.5f + edge) : mine;
      });
}

}  // namespace

void PaintSprite(const Sprite& s, int w, int h, RasterCanvas& c) {
  c.Reset(w, h, s.colorA.WithAlpha(0));
  const float sx = static_cast<float>(w) / static_cast<float>(std::max(1, s.texWidth));
  const float sy = static_cast<float>(h) / static_cast<float>(std::max(1, s.texHeight));
  // The geometric mean of both scales gives one width for all sides. An outline of 4 designed at
  // 64 × 64 becomes 8 at 128 × 128, and stays 4 at 128 × 32.
  const float outline = s.outline * std::sqrt(sx * sy);
  const float a = static_cast<float>(w) * 0.5f, b = static_cast<float>(h) * 0.5f;
  const float minHalf = std::min(a, b);
  auto solid = [&s](float, float) { return s.colorA; };
  auto box = [a, b](float px, float py) { return sdf::Box(px, py, a, b); };
  auto ellipse = [a, b](float px, float py) { return sdf::Ellipse(px, py, a, b); };
  const Extent extent{a, b, minHalf, outline};

  switch (s.shape) {
    case Sprite::Shape::None:
      return;
    case Sprite::Shape::Rect:
      Shade(c, s, outline, box, solid);
      return;
    case Sprite::Shape::RoundedRect: {
      // At the limit of 0.5 the radius is half the shorter side, so the short ends become
      // semicircles.
      const float r = std::clamp(s.corner, 0.f, 0.5f) * static_cast<float>(std::min(w, h));
      Shade(c, s, outline, [=](float px, float py) { return sdf::RoundBox(px, py, a, b, r); }, solid);
      return;
    }
    case Sprite::Shape::Circle:
      Shade(c, s, outline, ellipse, solid);
      return;
    case Sprite::Shape::Ring:
    case Sprite::Shape::Arc:
      PaintRing(s, extent, c);
      return;
    case Sprite::Shape::Stripes:
      PaintStripes(s, extent, c);
      return;
    case Sprite::Shape::Gradient:
      Shade(c, s, outline, box, [&](float, float py) {
        return math::Lerp(s.colorA, s.colorB, math::Clamp01((b - py) / std::max(1.f, 2.f * b)));
      });
      return;
    case Sprite::Shape::RadialGradient:
      Shade(c, s, outline, box, [&](float px, float py) {
        // t is 1 on the inscribed ellipse and about 1.41 in the corners; Smooth clamps it, so the
        // corners are plain colorB.
        const float t = std::sqrt((px / a) * (px / a) + (py / b) * (py / b));
        return math::Lerp(s.colorA, s.colorB, Smooth(t));
      });
      return;
    case Sprite::Shape::Triangle: {
      const float xs[3] = {0.f, -a, a}, ys[3] = {b, -b, -b};
      Shade(c, s, outline, [&](float px, float py) { return sdf::Polygon(px, py, xs, ys, 3); }, solid);
      return;
    }
    case Sprite::Shape::Star: {
      const int points = std::clamp(s.count, 3, 32);
      // Room for two vertices per point at the upper limit of 32; raising that limit means
      // enlarging these arrays.
      float xs[64], ys[64];
      StarPolygon(points, a, b, xs, ys);
      Shade(c, s, outline, [&](float px, float py) { return sdf::Polygon(px, py, xs, ys, points * 2); },
            solid);
      return;
    }
    case Sprite::Shape::Trapezoid: {
      const float top = std::clamp(s.corner, 0.f, 1.f) * a;
      const float shift = s.skew * static_cast<float>(w);
      // With w = 100, `corner` 0.5 and `skew` 0.1, the top edge runs from x = -15 to 35 over a
      // base from -50 to 50.
      const float xs[4] = {-a, a, shift + top, shift - top}, ys[4] = {-b, -b, b, b};
      Shade(c, s, outline, [&](float px, float py) { return sdf::Polygon(px, py, xs, ys, 4); }, solid);
      return;
    }
    case Sprite::Shape::Burst:
      PaintBurst(s, extent, c);
      return;
    case Sprite::Shape::Planks:
      PaintPlanks(s, c);
      return;
    case Sprite::Shape::Ball:
      PaintBall(s, outline, c);
      return;
    case Sprite::Shape::Net:
      PaintNet(s, c);
      return;
    case Sprite::Shape::Crowd:
      PaintCrowd(s, c);
      return;
  }
}

}  // namespace rv::raster
