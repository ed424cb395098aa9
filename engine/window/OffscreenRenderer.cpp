/*
 * Open makes a memory surface and an SDL software renderer that draws into it, Render fills it
 * from the engine, and PixelAt and SavePng read the surface memory directly. Until Open succeeds
 * Render does nothing, PixelAt gives 0 and SavePng reports an error.
 */
#include "engine/window/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"

namespace rv {

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::Open(int width, int height, std::string* error) {
  // A second call keeps the existing target, even when it asks for another size.
  if (isOpen()) return true;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    if (error) *error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
    return false;
  }
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    // Freed and cleared so that a later Open can start afresh and the readers see no surface.
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  return true;
}

void OffscreenRenderer::Render(Engine& engine) {
  if (!renderer_) return;
  // A target wider than the interface is drawn as a wide window's frame.
  if (surface_->w != engine.screen().width && surface_->h == engine.screen().height)
    SDL_RenderSetLogicalSize(sdlRenderer_, surface_->w, surface_->h);
  renderer_->Render(engine);
  // SDL batches draw commands; the flush makes them reach the surface before its pixels are read.
  SDL_RenderFlush(sdlRenderer_);
}

int OffscreenRenderer::width() const { return surface_ ? surface_->w : 0; }
int OffscreenRenderer::height() const { return surface_ ? surface_->h : 0; }

uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // Rows lie pitch bytes apart, which may be more than width * 4, so the row is found in bytes and
  // only then indexed by pixel.
  const auto* row =
      static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& path, std::string* error) const {
  if (!surface_) {
    if (error) *error = "nothing drawn";
    return false;
  }
  return WritePng(path, static_cast<const uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch,
                  error);
}

}  // namespace rv
