#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rv {

class Camera;
class Engine;
class DrawContext;
class FrameCache;
class SdlCanvas;
class SpriteTextureCache;
class TextCache;
class WorldDrawable;
struct DrawRecord;
struct ViewMapping;

/// Draws frames of an Engine into an SDL_Renderer (a window's or a software one): clears to
/// the main camera's background, draws the listed world drawables in (sorting order,
/// creation) order through the camera and the global light, then the engine's overlays in
/// ascending order over the same renderer. The calls a frame shares from its start with the
/// frame before (the arena, a resting screen) are drawn from one composed texture (FrameCache).
/// A camera with a pixel size gets a coarse picture of the world instead (see Camera), drawn
/// into a small render target and scaled up unsmoothed; those frames are not composed.
/// Owns its texture caches and that target; the SDL_Renderer is not owned and must outlive
/// this object.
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
  /// Draws the listed world drawables under the camera's sharp order as its coarse picture and
  /// lays it over the frame; returns how many it drew (0 when the screen is no finer).
  size_t DrawCoarseWorld(const Camera& cam, const ViewMapping& view, const std::vector<WorldDrawable*>& listed,
                         Color background);

  SDL_Renderer* sdl_;
  SDL_Texture* coarse_ = nullptr;  // the coarse picture's target
  int coarseW_ = 0, coarseH_ = 0;  // its size, picture pixels
  float rasterScale_ = 1.f;
  std::unique_ptr<SpriteTextureCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace rv
