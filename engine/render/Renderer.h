#pragma once
#include <memory>

struct SDL_Renderer;

namespace rv {

class Engine;
class DrawContext;
class FrameCache;
class SdlCanvas;
class SpriteTextureCache;
class TextCache;
struct DrawRecord;

/// Draws frames of an Engine into an SDL_Renderer (a window's or a software one): clears to
/// the main camera's background, draws the listed world drawables in (sorting order,
/// creation) order through the camera and the global light, then the engine's overlays in
/// ascending order over the same renderer. The calls a frame shares from its start with the
/// frame before (the arena, a resting screen) are drawn from one composed texture (FrameCache).
/// Owns its texture caches; the SDL_Renderer is not owned and must outlive this object.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws one frame of `engine` (does not present it).
  void Render(Engine& engine);

  /// Output pixels per logical pixel (a large or HiDPI window): textures and glyphs are
  /// rasterised at that scale so they stay sharp.
  void SetRasterScale(float scale);
  float rasterScale() const { return rasterScale_; }

  /// The interface drawing over this renderer (valid during and between frames).
  DrawContext& drawContext();
  SpriteTextureCache& spriteCache() { return *sprites_; }
  TextCache& textCache() { return *texts_; }
  /// Draw calls of the last frame: copies, fills and geometry.
  int lastCopies() const;
  int lastFills() const;
  /// Records every SDL call of the following frames into `record` (nullptr: stop).
  void SetRecord(DrawRecord* record);
  /// What keeps the unchanged start of a frame composed for the next (on by default).
  FrameCache& frameCache();

 private:
  SDL_Renderer* sdl_;
  float rasterScale_ = 1.f;
  std::unique_ptr<SpriteTextureCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace rv
