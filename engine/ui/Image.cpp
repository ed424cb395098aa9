/*
 * Draws an image as a sprite or a plain rectangle, cut to a share of its width when it is Filled.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"

namespace rv {

const Sprite* Image::activeSprite() const {
  if (override_) return &*override_;
  return sprite ? &*sprite : nullptr;
}

void Image::DrawShape(UiPainter& p, const Rect& r, const UiFrame& frame, Color c) const {
  const Sprite* s = activeSprite();
  Rect dst = r;
  if (s && preserveAspect && s->texWidth > 0 && s->texHeight > 0)
    dst = r.Fitted(static_cast<float>(s->texWidth) / static_cast<float>(s->texHeight));
  const float angle = -frame.angle;  // counter-clockwise in canvas space, clockwise on screen
  DrawContext& ctx = p.ctx();
  auto plain = [&](const Rect& box) {
    // FillRect is given no angle, so a turned rectangle is drawn as a white sprite tinted with the
    // colour.
    if (angle == 0.f)
      ctx.FillRect(box, c);
    else
      ctx.DrawSprite(Sprite::Solid(Color::White()), box, c, angle);
  };

  if (type == ImageType::Filled) {
    const float fill = math::Clamp01(fillAmount);
    if (fill <= 0.f) return;
    // A full image needs no clip and falls through to the ordinary drawing below.
    if (fill < 1.f) {
      Rect part = dst;
      part.w = dst.w * fill;
      // Keeps the right edge fixed: x 10, width 200 and fill 0.25 give a part 50 wide starting at
      // 160.
      if (fillOrigin == FillOrigin::Right) part.x = dst.x + dst.w - part.w;
      if (!s && angle == 0.f) {
        ctx.FillRect(part, c);
        return;
      }
      // The sprite keeps its full size; the clip shows the filled part.
      const UiPainter::Clip prev = p.PushClip(part);
      if (s)
        ctx.DrawSprite(*s, dst, c, angle);
      else
        plain(dst);
      p.Restore(prev);
      return;
    }
  }
  if (s)
    ctx.DrawSprite(*s, dst, c, angle);
  else
    plain(dst);
}

}  // namespace rv
