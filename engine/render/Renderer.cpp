#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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

Renderer::~Renderer() {
  if (coarse_) SDL_DestroyTexture(coarse_);
}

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

  const bool coarse = cam && cam->pixelSize > 0.f;
  canvas_->BeginFrame(view, Light2D::GlobalTint(), rasterScale_, bg, !coarse);
  const std::vector<WorldDrawable*>& listed = WorldDrawable::Listed(engine);
  for (size_t i = coarse ? DrawCoarseWorld(*cam, view, listed, bg) : 0; i < listed.size(); ++i)
    listed[i]->DrawWorld(*canvas_);

  canvas_->SetInterfaceOffset((frameW - sw) * 0.5f, {sw, sh});
  const auto& overlays = engine.overlays();
  for (size_t i = 0; i < overlays.size(); ++i) {
    canvas_->ClearClip();
    overlays[i]->DrawOverlay(*canvas_);
  }
  canvas_->EndFrame();
}

size_t Renderer::DrawCoarseWorld(const Camera& cam, const ViewMapping& view, const std::vector<WorldDrawable*>& listed,
                                 Color background) {
  const float unit = cam.pixelSize;                 // scene units per picture pixel
  const float k = view.pixelsPerUnit * unit;        // frame pixels per picture pixel
  if (!(k > 1.f)) return 0;
  // An even count of picture pixels each way, with one to spare on every side for the shift
  // below, so the picture always covers the frame.
  const int w = 2 * static_cast<int>(std::ceil(view.screenW / k * 0.5f)) + 2;
  const int h = 2 * static_cast<int>(std::ceil(view.screenH / k * 0.5f)) + 2;
  if (!coarse_ || w != coarseW_ || h != coarseH_) {
    if (coarse_) SDL_DestroyTexture(coarse_);
    coarse_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    coarseW_ = w;
    coarseH_ = h;
    if (!coarse_) return 0;
    SDL_SetTextureScaleMode(coarse_, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(sdl_, coarse_) != 0) return 0;
  // The picture's middle sits on a whole pixel of the world's grid, so what stands still keeps
  // its pixels while the camera glides; the picture is moved back by the rest (below).
  const Vec2 mid{std::round(view.center.x / unit) * unit, std::round(view.center.y / unit) * unit};
  const ViewMapping pictureView =
      ViewMapping::Make(mid, view.angleDeg, static_cast<float>(h) * unit * 0.5f, static_cast<float>(w), static_cast<float>(h));
  canvas_->SetWorldView(pictureView, 1.f, true);
  canvas_->FillRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, background.WithAlpha(1.f));
  size_t drawn = 0;
  while (drawn < listed.size() && listed[drawn]->sortingOrder() < cam.sharpFromOrder) listed[drawn++]->DrawWorld(*canvas_);
  SDL_SetRenderTarget(sdl_, nullptr);
  canvas_->SetWorldView(view, rasterScale_, false);

  const Vec2 at = view.WorldToScreen(mid);
  const float dw = static_cast<float>(w) * k, dh = static_cast<float>(h) * k;
  const SDL_FRect dst{at.x - dw * 0.5f, at.y - dh * 0.5f, dw, dh};
  SDL_SetTextureColorMod(coarse_, 255, 255, 255);
  SDL_SetTextureAlphaMod(coarse_, 255);
  SDL_SetTextureBlendMode(coarse_, SDL_BLENDMODE_NONE);
  SDL_RenderCopyF(sdl_, coarse_, nullptr, &dst);
  return drawn;
}

}  // namespace rv
