#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rv {

/// A float RGBA pixel buffer (straight alpha) that procedural looks are painted into, then
/// packed to ARGB8888. Coordinates are texture pixels, origin top-left, y down; pixel (i, j)
/// covers [i, i+1) × [j, j+1). Every primitive is anti-aliased over one pixel.
class RasterCanvas {
 public:
  struct Px {
    float r, g, b, a;
  };

  /// Resizes to w × h and fills with `c` (a transparent fill keeps its colour for edges, so
  /// filtered edges do not darken).
  void Reset(int w, int h, Color c);
  int width() const { return w_; }
  int height() const { return h_; }
  Px& at(int x, int y) { return px_[Index(x, y)]; }
  const Px& at(int x, int y) const { return px_[Index(x, y)]; }

  /// Composites `c` with coverage `cov` (0..1) over the pixel.
  void Over(int x, int y, Color c, float cov);
  void Set(int x, int y, Color c) { at(x, y) = {c.r, c.g, c.b, c.a}; }

  void FillRect(float x0, float y0, float x1, float y1, Color c);
  void FillDisc(float cx, float cy, float r, Color c);
  void FillRoundRect(float cx, float cy, float hw, float hh, float radius, Color c);
  /// A segment from (ax, ay) to (bx, by) with round ends, `r` wide on each side.
  void FillCapsule(float ax, float ay, float bx, float by, float r, Color c);

  /// Packs into 0xAARRGGBB with a small ordered dither (hides gradient banding). Returns
  /// whether every pixel is fully opaque.
  bool Pack(std::vector<uint32_t>& out) const;

 private:
  /// The pixel (x, y)'s place in `px_` (rows top to bottom).
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x); }
  int w_ = 0, h_ = 0;
  std::vector<Px> px_;
};

/// Signed distances (negative inside), in the units of their arguments.
namespace sdf {
float Box(float px, float py, float hx, float hy);
float RoundBox(float px, float py, float hx, float hy, float r);
/// Ellipse with half-axes a, b (close approximation off the axes; exact for a circle).
float Ellipse(float px, float py, float a, float b);
float Segment(float px, float py, float ax, float ay, float bx, float by);
/// Closed polygon of n vertices (xs, ys).
float Polygon(float px, float py, const float* xs, const float* ys, int n);
/// Coverage of a pixel whose centre is at signed distance d.
inline float Coverage(float d) { return math::Clamp01(0.5f - d); }
}  // namespace sdf

}  // namespace rv
