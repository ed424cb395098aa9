#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace rv {

/// Axis-aligned rectangle in screen pixels (origin top-left, y down).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  /// The largest rect of width/height `aspect` inside this one, centred; itself for an empty
  /// rect or aspect.
  Rect Fitted(float aspect) const {
    if (!(w > 0 && h > 0 && aspect > 0)) return *this;
    Rect f = *this;
    if (w / h > aspect) {
      f.w = h * aspect;
      f.x = x + (w - f.w) * 0.5f;
    } else {
      f.h = w / aspect;
      f.y = y + (h - f.h) * 0.5f;
    }
    return f;
  }
  bool operator==(const Rect&) const = default;
};

enum class TextAlign { Left, Center, Right };

/// 2D drawing in screen pixels, implemented by the renderer over SDL (window or software
/// surface). Used by the interface layer and by platform overlays. Every call draws at once;
/// textures and glyphs are cached by the implementation.
class DrawContext {
 public:
  virtual ~DrawContext() = default;
  virtual void FillRect(const Rect& r, Color c) = 0;
  /// `sprite` stretched over `dst`, multiplied by `tint`, rotated by `angleDeg` (clockwise on
  /// screen) about the rect's centre.
  virtual void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angleDeg = 0) = 0;
  /// One line or several ('\n'), fitted into `box` horizontally by `align` and centred
  /// vertically; `sizePx` is the font's pixel height.
  virtual void DrawText(std::string_view text, const Rect& box, float sizePx, Color c,
                        TextAlign align = TextAlign::Center, bool bold = false) = 0;
  /// Size in pixels of `text` at `sizePx`.
  virtual Vec2 MeasureText(std::string_view text, float sizePx, bool bold = false) = 0;
  /// Restricts drawing to `r` (scroll views); ClearClip ends it.
  virtual void SetClip(const Rect& r) = 0;
  virtual void ClearClip() = 0;
};

/// Drawn over the world each frame in ascending `overlayOrder()`: interface canvases and the
/// platform's overlays. Registered with Engine::AddOverlay (not owned).
class OverlayDrawable {
 public:
  virtual ~OverlayDrawable() = default;
  virtual int overlayOrder() const = 0;
  virtual void DrawOverlay(DrawContext& ctx) = 0;
};

}  // namespace rv
