#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/FrameCache.h"
#include "engine/render/WorldPainter.h"

namespace rv {

class SpriteTextureCache;
class TextCache;
struct DrawRecord;

/// Draw calls of one frame over one SDL_Renderer: the world (through the camera, lit) and the
/// interface (screen pixels, unlit). Coordinates given to SDL are the engine's logical
/// pixels; textures are rasterised at `rasterScale` output pixels per logical pixel so they
/// stay sharp in a large window. Owned by the Renderer.
class SdlCanvas final : public DrawContext, public WorldPainter {
 public:
  struct Stats {
    int fills = 0, copies = 0, geometry = 0;
  };

  SdlCanvas(SDL_Renderer* renderer, SpriteTextureCache& sprites, TextCache& texts);

  /// Starts a frame of `view`'s size: fills it with `background` (its first call) and lights the
  /// world with `light`. `compose` false: nothing of the frame is held back or composed (see
  /// FrameCache::Begin), so that it may switch render targets.
  void BeginFrame(const ViewMapping& view, Color light, float rasterScale, Color background, bool compose = true);
  /// The world calls that follow go through `view`, rasterised at `rasterScale` (a coarse
  /// picture drawn into a render target of `view`'s size, and back). With `snap` an unturned
  /// sprite covers whole pixels, at least one (pixel art keeps its shapes wherever it stands).
  /// Only in a frame begun with `compose` false.
  void SetWorldView(const ViewMapping& view, float rasterScale, bool snap);
  /// Ends the frame (what did not move since the last frame is kept composed for the next).
  void EndFrame();
  /// Where the interface's left edge lies in the frame (a frame wider than the interface keeps
  /// it in the middle): interface calls are moved right by this many logical pixels. `size` is
  /// the interface's own (logical pixels): a fill over all of it (a panel's dim, a full-screen
  /// backdrop) covers the frame's sides as well.
  void SetInterfaceOffset(float x, Vec2 size) {
    interfaceX_ = x;
    interfaceSize_ = size;
  }
  /// Draw calls asked for in the last frame (also those the composed frame stood in for).
  const Stats& stats() const { return stats_; }
  void SetRecord(DrawRecord* record) { record_ = record; frames_.SetRecord(record); }
  FrameCache& frameCache() { return frames_; }

  // DrawContext (screen pixels)
  void FillRect(const Rect& r, Color c) override;
  void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angleDeg = 0) override;
  void DrawText(std::string_view text, const Rect& box, float sizePx, Color c,
                TextAlign align = TextAlign::Center, bool bold = false) override;
  Vec2 MeasureText(std::string_view text, float sizePx, bool bold = false) override;
  void SetClip(const Rect& r) override;
  void ClearClip() override;

  // WorldPainter (scene units)
  const ViewMapping& view() const override { return view_; }
  void DrawSprite(const SpriteDraw& d) override;
  void DrawText(const TextDraw& d) override;
  void DrawStrip(const StripPoint* points, int count, BlendMode blend) override;

 private:
  struct Blit {
    SDL_Texture* texture;
    float x, y, w, h;      ///< destination, logical pixels
    float angle;           ///< clockwise degrees about (cx, cy), relative to the destination
    float cx, cy;
    bool flipX, flipY;
    Color tint;
    BlendMode blend;
    bool opaque;
  };
  void Copy(const Blit& b);
  /// Text lines rasterised at `rasterPx`, laid out about an anchor.
  struct TextBlock {
    std::string_view text;
    int rasterPx;
    bool bold;
    float ax, ay;  ///< the anchor, logical pixels
    float kx, ky;  ///< logical pixels per texture pixel on each axis
    TextAlign align;
    float angle;   ///< clockwise degrees about the anchor
    Color color;
    BlendMode blend;
  };
  /// Lays out and draws the block's lines.
  void Lines(const TextBlock& b);
  Color Lit(Color c) const { return {c.r * light_.r, c.g * light_.g, c.b * light_.b, c.a}; }

  SDL_Renderer* renderer_;
  SpriteTextureCache& sprites_;
  TextCache& texts_;
  ViewMapping view_;
  Color light_ = Color::White();
  float rasterScale_ = 1.f;
  bool snap_ = false;
  float interfaceX_ = 0.f;
  Vec2 interfaceSize_{};
  Stats stats_;
  DrawRecord* record_ = nullptr;
  FrameCache frames_;
  std::vector<SDL_Vertex> stripVerts_;  // kept between frames: no allocation in steady state
  std::vector<int> stripIndices_;
};

}  // namespace rv
