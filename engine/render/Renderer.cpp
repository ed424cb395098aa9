#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Light2D.h"
#include "engine/render/SdlCanvas.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/WorldDrawable.h"

namespace rv {

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl),
      sprites_(std::make_unique<SpriteTextureCache>(sdl)),
      texts_(std::make_unique<TextCache>(sdl)),
      canvas_(std::make_unique<SdlCanvas>(sdl, *sprites_, *texts_)) {
  SDL_RendererInfo info{};
  // GPU renderers filter for free; the software one would allocate a surface per scaled blit.
  const bool software = SDL_GetRendererInfo(sdl, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
  sprites_->SetLinearFiltering(!software);
  texts_->SetLinearFiltering(!software);
}

Renderer::~Renderer() = default;

void Renderer::SetRasterScale(float scale) { rasterScale_ = scale > 0.f ? scale : 1.f; }

DrawContext& Renderer::drawContext() { return *canvas_; }
int Renderer::lastCopies() const { return canvas_->stats().copies; }
int Renderer::lastFills() const { return canvas_->stats().fills; }
void Renderer::SetRecord(DrawRecord* record) { canvas_->SetRecord(record); }
FrameCache& Renderer::frameCache() { return canvas_->frameCache(); }

void Renderer::Render(Engine& engine) {
  const Screen& screen = engine.screen();
  const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
  SDL_RenderSetClipRect(sdl_, nullptr);
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetLogicalSize(sdl_, &logicalW, &logicalH);
  if (logicalW > 0) {
    // Letterbox bars stay black; the view gets the camera's colour (the canvas's first call).
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
  }
  // A frame wider than the interface (a wide window) shows more of the world at the sides;
  // the interface stays in the middle.
  const float frameW = logicalW > 0 && logicalH == screen.height ? std::max(sw, static_cast<float>(logicalW)) : sw;
  const Camera* cam = Camera::main();
  const Color bg = cam ? cam->backgroundColor : Color::Black();
  const ViewMapping view = cam ? cam->Mapping(frameW, sh) : ViewMapping::Make({}, 0.f, sh * 0.5f, frameW, sh);

  canvas_->BeginFrame(view, Light2D::GlobalTint(), rasterScale_, bg);
  for (WorldDrawable* d : WorldDrawable::Listed(engine)) d->DrawWorld(*canvas_);

  canvas_->SetInterfaceOffset((frameW - sw) * 0.5f, {sw, sh});
  const auto& overlays = engine.overlays();
  for (size_t i = 0; i < overlays.size(); ++i) {
    canvas_->ClearClip();
    overlays[i]->DrawOverlay(*canvas_);
  }
  canvas_->EndFrame();
}

}  // namespace rv
