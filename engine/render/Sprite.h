#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace rv {

/// A look made in code: a procedural shape rasterised once into a cached texture (by the
/// renderer, keyed on every field). Nothing is loaded from disk. Plain value type.
///
/// `texWidth` × `texHeight` is the design resolution: pixel-sized fields (`outline`) are
/// measured in it. The renderer may rasterise the same look at the size it is drawn, so that
/// edges stay sharp at any scale; proportions do not change.
struct Sprite {
  enum class Shape : uint8_t {
    None,            ///< draws nothing
    Rect,            ///< filled rectangle
    RoundedRect,     ///< corners of `corner` × the shorter side
    Circle,          ///< filled disc inscribed in the rect
    Ring,            ///< circle outline, `thickness` × radius wide
    Stripes,         ///< `count` vertical bands alternating colorA / colorB
    Gradient,        ///< vertical gradient colorA (top) -> colorB (bottom)
    Triangle,        ///< pointing up
    Star,            ///< `count` points
    Arc,             ///< part of a ring, `thickness` × radius wide, from `arcFrom` to `arcTo`
    RadialGradient,  ///< colorA at the centre -> colorB at the inscribed ellipse and beyond
    Trapezoid,       ///< full-width bottom edge; top edge `corner` × width, shifted by `skew` × width
    Burst,           ///< `count` rays from the centre alternating colorA / colorB
    Planks,          ///< wooden floor: `count` rows of boards between colorA and colorB; `seed`
    Ball,            ///< sphere-shaded disc of colorA with pattern `variant` in colorB (see BallPattern)
    Net,             ///< hanging net: mesh of `count` cells across, bottom `corner` × width wide,
                     ///< lines `thickness` × a cell wide, in colorA
    Crowd,           ///< rows of spectators, `count` per row, shirts tinted towards colorA, stands
                     ///< in colorB; `seed` varies the people, `variant` is the animation frame (0/1)
  };
  /// Patterns of Shape::Ball.
  enum BallPattern : int {
    kBallClassic = 0,  ///< seams of a basketball
    kBallStripes,      ///< `count` bands around the ball
    kBallHalves,       ///< two halves split by a curved seam
    kBallWedges,       ///< `count` wedges from the centre (beach ball)
    kBallDots,         ///< polka dots
    kBallStar,         ///< one big star
    kBallPanels,       ///< three curved panels (volleyball)
    kBallBand,         ///< one wide band around the middle
    kBallChecker,      ///< checkerboard wrapped on the sphere
    kBallPlain,        ///< no marks: the finish alone (marble veins, glitter) uses colorB
    kBallSpiral,       ///< `count` arms swirling from the centre
    kBallZigzag,       ///< a zigzag band of `count` teeth around the middle
    kBallTarget,       ///< `count` rings around the centre
    kBallSoccer,       ///< a pentagon in the middle and five cut at the edge
    kBallHeart,        ///< one big heart
    kBallPatternCount
  };
  /// Surface finishes of Shape::Ball (all look the same at any turn of the ball).
  enum BallFinish : int {
    kFinishMatte = 0,  ///< soft round shading
    kFinishLeather,    ///< pebbled grain
    kFinishGloss,      ///< bright centre and a glossy rim
    kFinishMetal,      ///< polished rings, high contrast
    kFinishGlitter,    ///< scattered sparkles
    kFinishMarble,     ///< veins of colorB running through
    kBallFinishCount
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
  float arcFrom = 0.f;                 ///< Arc: start angle, degrees counter-clockwise from +x
  float arcTo = 180.f;                 ///< Arc: end angle, degrees
  float skew = 0.f;                    ///< Trapezoid: top edge shift, fraction of the width
  uint32_t seed = 0;                   ///< Planks, Crowd: variation
  int variant = 0;                     ///< Ball: BallPattern; Crowd: frame
  int finish = 0;                      ///< Ball: BallFinish

  static Sprite Solid(Color c) { Sprite s; s.shape = Shape::Rect; s.colorA = c; s.texWidth = s.texHeight = 4; return s; }
  static Sprite Disc(Color c, int px = 128) { Sprite s; s.shape = Shape::Circle; s.colorA = c; s.texWidth = s.texHeight = px; return s; }
  static Sprite RingOf(Color c, float thickness, int px = 128) {
    Sprite s; s.shape = Shape::Ring; s.colorA = c; s.thickness = thickness; s.texWidth = s.texHeight = px; return s;
  }
  static Sprite Rounded(Color c, float corner, int w = 128, int h = 128) {
    Sprite s; s.shape = Shape::RoundedRect; s.colorA = c; s.corner = corner; s.texWidth = w; s.texHeight = h; return s;
  }
  /// Soft round glow: `c` at the centre fading to transparent at the edge.
  static Sprite Glow(Color c, int px = 128) {
    Sprite s; s.shape = Shape::RadialGradient; s.colorA = c; s.colorB = c.WithAlpha(0); s.texWidth = s.texHeight = px; return s;
  }
  static Sprite VerticalGradient(Color top, Color bottom, int w = 16, int h = 256) {
    Sprite s; s.shape = Shape::Gradient; s.colorA = top; s.colorB = bottom; s.texWidth = w; s.texHeight = h; return s;
  }
  bool operator==(const Sprite&) const = default;
};

}  // namespace rv
