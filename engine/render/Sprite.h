#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace rv {

/// A look made in code: a procedural shape rasterised once into a cached texture (by the
/// renderer, keyed on every field). Nothing is loaded from disk. Plain value type.
struct Sprite {
  enum class Shape : uint8_t {
    None,         ///< draws nothing
    Rect,         ///< filled rectangle
    RoundedRect,  ///< corners of `corner` × the shorter side
    Circle,       ///< filled disc inscribed in the rect
    Ring,         ///< circle outline, `thickness` × radius wide
    Stripes,      ///< `count` vertical bands alternating colorA / colorB
    Gradient,     ///< vertical gradient colorA (top) -> colorB (bottom)
    Triangle,     ///< pointing up
    Star,         ///< `count` points
  };
  Shape shape = Shape::Rect;
  Color colorA = Color::White();       ///< main colour (multiplied by the tint)
  Color colorB = Color::White();       ///< second colour for stripes and gradients
  float corner = 0.25f;                ///< RoundedRect: radius as a fraction of the shorter side
  float thickness = 0.2f;              ///< Ring: width as a fraction of the radius
  int count = 2;                       ///< Stripes: bands; Star: points
  float outline = 0.f;                 ///< outline width in texture pixels (0: none)
  Color outlineColor = Color::Black();
  int texWidth = 64;                   ///< texture resolution, pixels
  int texHeight = 64;

  static Sprite Solid(Color c) { Sprite s; s.shape = Shape::Rect; s.colorA = c; s.texWidth = s.texHeight = 4; return s; }
  static Sprite Disc(Color c, int px = 128) { Sprite s; s.shape = Shape::Circle; s.colorA = c; s.texWidth = s.texHeight = px; return s; }
  static Sprite RingOf(Color c, float thickness, int px = 128) {
    Sprite s; s.shape = Shape::Ring; s.colorA = c; s.thickness = thickness; s.texWidth = s.texHeight = px; return s;
  }
  static Sprite Rounded(Color c, float corner, int w = 128, int h = 128) {
    Sprite s; s.shape = Shape::RoundedRect; s.colorA = c; s.corner = corner; s.texWidth = w; s.texHeight = h; return s;
  }
  bool operator==(const Sprite&) const = default;
};

}  // namespace rv
