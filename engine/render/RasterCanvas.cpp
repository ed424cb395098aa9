/*
 * Paints antialiased shapes into a float pixel buffer and packs it into 8-bit ARGB. Each Fill
 * method limits itself to the shape's bounds, measures the signed distance from each pixel centre
 * (hence the + 0.5) to the outline, and passes the coverage to Over for blending. The sdf
 * functions at the end supply the distances, negative inside a closed shape. Reset sets the size
 * and must come before drawing.
 */
#include "engine/render/RasterCanvas.h"

#include <algorithm>
#include <cmath>

namespace rv {

void RasterCanvas::Reset(int w, int h, Color c) {
  w_ = std::max(w, 1);
  h_ = std::max(h, 1);
  px_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), Px{c.r, c.g, c.b, c.a});
}

void RasterCanvas::Over(int x, int y, Color c, float cov) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const float as = c.a * cov;
  if (as <= 0.f) return;
  Px& d = at(x, y);
  // Source-over with colours not premultiplied, hence the division by the new alpha. White at
  // coverage 0.5 over opaque black gives grey 0.5 with alpha 1; over a fully transparent pixel it
  // stays white with alpha 0.5.
  const float ad = d.a * (1.f - as);
  const float ao = as + ad;
  if (ao <= 1e-6f) return;
  d.r = (c.r * as + d.r * ad) / ao;
  d.g = (c.g * as + d.g * ad) / ao;
  d.b = (c.b * as + d.b * ad) / ao;
  d.a = ao;
}

namespace {
struct Bounds {
  int x0, y0, x1, y1;
};
// Widened by a pixel for the soft edge; x1 and y1 are exclusive. From 2.3 to 5.2 the columns 1 to
// 6 are visited, and a shape wholly off the canvas gives an empty range.
Bounds Clip(float x0, float y0, float x1, float y1, int w, int h) {
  return {std::max(0, static_cast<int>(std::floor(x0)) - 1), std::max(0, static_cast<int>(std::floor(y0)) - 1),
          std::min(w, static_cast<int>(std::ceil(x1)) + 1), std::min(h, static_cast<int>(std::ceil(y1)) + 1)};
}
}  // namespace

void RasterCanvas::FillRect(float x0, float y0, float x1, float y1, Color c) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
  Bounds b = Clip(x0, y0, x1, y1, w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      Over(x, y, c,
           sdf::Coverage(sdf::Box(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy, hx, hy)));
}

void RasterCanvas::FillDisc(float cx, float cy, float r, Color c) {
  Bounds b = Clip(cx - r, cy - r, cx + r, cy + r, w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      Over(x, y, c, sdf::Coverage(std::sqrt(dx * dx + dy * dy) - r));
    }
}

void RasterCanvas::FillRoundRect(float cx, float cy, float hw, float hh, float radius, Color c) {
  Bounds b = Clip(cx - hw, cy - hh, cx + hw, cy + hh, w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      Over(x, y, c,
           sdf::Coverage(
               sdf::RoundBox(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy, hw, hh, radius)));
}

void RasterCanvas::FillCapsule(float ax, float ay, float bx, float by, float r, Color c) {
  Bounds b = Clip(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
                  w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      Over(x, y, c,
           sdf::Coverage(sdf::Segment(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, ax, ay, bx, by) - r));
}

bool RasterCanvas::Pack(std::vector<uint32_t>& out) const {
  // 4×4 Bayer matrix, in 1/16 steps of one 8-bit level.
  static constexpr float kBayer[16] = {0,  8,  2,  10, 12, 4,  14, 6,
                                       3,  11, 1,  9,  15, 7,  13, 5};
  out.resize(px_.size());
  bool opaque = true;
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const Px& p = at(x, y);
      const float dither = (kBayer[(y & 3) * 4 + (x & 3)] + 0.5f) / 16.f;
      // The dither adds between 1/32 and 31/32 before truncation: 127.5 becomes 127 in half of the
      // matrix cells and 128 in the other half. Alpha is rounded instead, so it shows no pattern.
      auto q = [dither](float v) {
        int i = static_cast<int>(math::Clamp01(v) * 255.f + dither);
        return static_cast<uint32_t>(std::min(i, 255));
      };
      const uint32_t a = static_cast<uint32_t>(std::lround(math::Clamp01(p.a) * 255.f));
      if (a != 255) opaque = false;
      out[Index(x, y)] = (a << 24) | (q(p.r) << 16) | (q(p.g) << 8) | q(p.b);
    }
  }
  return opaque;
}

namespace sdf {

float Box(float px, float py, float hx, float hy) {
  const float qx = std::fabs(px) - hx, qy = std::fabs(py) - hy;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  // The first term is the distance outside, the second the depth inside; one of them is zero. With
  // half sizes 4 and 3, the point (7, 7) gives 5 and the centre gives -3.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f);
}

float RoundBox(float px, float py, float hx, float hy, float r) {
  // A radius above the smaller half size would make the inner box negative.
  r = std::min({r, hx, hy});
  return Box(px, py, hx - r, hy - r) - r;
}

float Ellipse(float px, float py, float a, float b) {
  if (a <= 0.f || b <= 0.f) return 1e6f;
  if (std::fabs(a - b) < 1e-3f) return std::sqrt(px * px + py * py) - a;
  const float k0 = std::sqrt((px / a) * (px / a) + (py / b) * (py / b));
  const float k1 = std::sqrt((px / (a * a)) * (px / (a * a)) + (py / (b * b)) * (py / (b * b)));
  // Close to the centre the estimate below would divide by almost zero; the shorter half axis is
  // the true depth there.
  if (k1 < 1e-9f) return -std::min(a, b);
  return k0 * (k0 - 1.f) / k1;
}

float Segment(float px, float py, float ax, float ay, float bx, float by) {
  const float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
  const float len2 = bax * bax + bay * bay;
  // Clamping h keeps the nearest point between the ends; when both ends coincide, h is 0 and the
  // result is the distance to that point.
  const float h = len2 > 0.f ? math::Clamp01((pax * bax + pay * bay) / len2) : 0.f;
  const float dx = pax - bax * h, dy = pay - bay * h;
  return std::sqrt(dx * dx + dy * dy);
}

// Needs at least one vertex. d holds the smallest squared distance to an edge, so a single root at
// the end is enough.
float Polygon(float px, float py, const float* xs, const float* ys, int n) {
  float d = (px - xs[0]) * (px - xs[0]) + (py - ys[0]) * (py - ys[0]);
  float s = 1.f;
  for (int i = 0, j = n - 1; i < n; j = i, ++i) {
    const float ex = xs[j] - xs[i], ey = ys[j] - ys[i];
    const float wx = px - xs[i], wy = py - ys[i];
    const float ee = ex * ex + ey * ey;
    const float t = ee > 0.f ? math::Clamp01((wx * ex + wy * ey) / ee) : 0.f;
    const float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // Each edge crossed on one side of the point flips the sign, so an odd number means inside.
    // The >= and < pair counts a vertex at exactly py for only one of two edges passing through
    // it.
    const bool c1 = py >= ys[i], c2 = py < ys[j], c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

}  // namespace sdf
}  // namespace rv
