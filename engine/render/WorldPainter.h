#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewMapping.h"

namespace rv {

/// One sprite placed in the world.
struct SpriteDraw {
  const Sprite* sprite = nullptr;
  Vec2 position{};             ///< world position of the pivot
  Vec2 size{1, 1};             ///< scene units; a negative axis mirrors
  Vec2 pivot{0.5f, 0.5f};      ///< fraction of the size: (0, 0) bottom-left, (1, 1) top-right
  float angleDeg = 0;          ///< counter-clockwise about the pivot
  Color tint = Color::White();
  BlendMode blend = BlendMode::Alpha;
};

/// One text placed in the world.
struct TextDraw {
  std::string_view text;
  Vec2 position{};           ///< anchor: vertical middle; left end, middle or right end by align
  float size = 40;           ///< scene units, the font's em height at scale 1
  Vec2 scale{1, 1};          ///< the object's scale (animated pops keep one texture)
  float angleDeg = 0;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool bold = false;
  Color shadow = Color::Clear();  ///< drawn first, offset by shadowOffset (scene units)
  Vec2 shadowOffset{3, -3};
  BlendMode blend = BlendMode::Alpha;
};

/// A ribbon through world points (trails): width and colour per point.
struct StripPoint {
  Vec2 position;
  float width;  ///< scene units
  Color color;
};

/// What world drawables draw with during a frame. Implemented by the renderer; every call
/// draws at once through the frame's camera and multiplies colours by the frame's light.
class WorldPainter {
 public:
  virtual ~WorldPainter() = default;
  virtual const ViewMapping& view() const = 0;
  virtual void DrawSprite(const SpriteDraw& d) = 0;
  virtual void DrawText(const TextDraw& d) = 0;
  /// `points` oldest first; `count` ≥ 2 to draw anything.
  virtual void DrawStrip(const StripPoint* points, int count, BlendMode blend) = 0;
};

}  // namespace rv
