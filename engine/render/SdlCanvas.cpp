/*
 * Turns sprites, text, rectangles, clips and strips into draw records and hands them to the frame
 * cache member, which receives each call in drawing order. BeginFrame must come first, as it sets
 * the view, light and raster scale that later calls read, and EndFrame closes the sequence.
 * Interface calls take screen pixels and add a horizontal offset, while world calls map scene
 * units through the current view and apply the light. Both kinds of sprite and text end in Copy,
 * which culls, sets the texture's state and counts. Textures come from two caches that are held by
 * reference.
 */
#include "engine/render/SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawRecord.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextCache.h"

namespace rv {

namespace {

// Clamping first makes overbright colours saturate instead of wrapping round; 0.5 becomes 128.
inline Uint8 To8(float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.f)); }

SDL_BlendMode SdlBlend(BlendMode m, bool opaque, Uint8 alpha, bool turned) {
  switch (m) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha:
      break;
  }
  // Opaque pixels need no blending: a plain copy is much cheaper in software. A turned copy
  // has empty corners, which must not overwrite what is under them.
  return (opaque && alpha == 255 && !turned) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// Looks that a turn about their centre does not change.
bool TurnFree(const Sprite& s) {
  switch (s.shape) {
    case Sprite::Shape::Circle:
    case Sprite::Shape::Ring:
    case Sprite::Shape::RadialGradient:
      return true;
    default:
      return false;
  }
}

// Maps any angle into 0 to 360, so -90 becomes 270, and snaps values within 0.01 of a full turn to
// exactly zero. Callers compare with zero to choose plain copies and pixel snapping, so a tiny
// leftover would defeat both.
float NormalAngle(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  return (a < 0.01f || a > 359.99f) ? 0.f : a;
}

/// Calls `fn(line, index)` for each '\n'-separated line; returns the number of lines.
template <class Fn>
int ForEachLine(std::string_view text, Fn&& fn) {
  // Empty text still yields one empty line, and "a\n" yields two, the second empty. Lines counts
  // its newlines the same way, so both must agree on the number.
  int i = 0;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), i++);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return i;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SpriteTextureCache& sprites, TextCache& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts), frames_(renderer) {
  // Room for strips of 130 points, at four vertices per point and eighteen indices per gap; longer
  // strips make the buffers grow.
  stripVerts_.reserve(4 * 130);
  stripIndices_.reserve(18 * 130);
}

void SdlCanvas::BeginFrame(const ViewMapping& view, Color light, float rasterScale, Color background, bool compose) {
  view_ = view;
  light_ = light;
  rasterScale_ = std::max(0.25f, rasterScale);
  snap_ = false;
  stats_ = {};
  // The offset is cleared before the background fill below, which would otherwise be shifted by
  // the last frame's value. That fill also has to follow Begin, since it is itself a recorded
  // call.
  interfaceX_ = 0.f;
  frames_.Begin(static_cast<int>(std::lround(view.screenW)), static_cast<int>(std::lround(view.screenH)), rasterScale_,
                sprites_.texturesDestroyed() + texts_.texturesDestroyed(), compose);
  FillRect({0, 0, view.screenW, view.screenH}, background.WithAlpha(1.f));
}

// Changes the mapping in mid-frame without touching the light, the counts or the interface offset.
// After drawing into a smaller target the frame's own view must be set again, because Copy culls
// against the current view's size.
void SdlCanvas::SetWorldView(const ViewMapping& view, float rasterScale, bool snap) {
  view_ = view;
  rasterScale_ = std::max(0.25f, rasterScale);
  snap_ = snap;
}

void SdlCanvas::EndFrame() {
  // The clip is released while the frame is still open, so a clip left by the last caller becomes
  // part of this frame's records.
  ClearClip();
  frames_.End();
}

void SdlCanvas::Copy(const Blit& b) {
  if (!b.texture || b.w <= 0.f || b.h <= 0.f) return;
  // Skip what lies wholly off screen (a turned rect stays within its longest side of the pivot).
  const float reach = b.angle != 0.f ? std::max(b.w, b.h) : 0.f;
  // A turned 100 × 20 rect has a reach of 100, so at x = -150 it is kept: its unturned box is off
  // screen, but a turned corner might not be.
  if (b.x + b.w + reach < 0.f || b.y + b.h + reach < 0.f || b.x - reach > view_.screenW ||
      b.y - reach > view_.screenH)
    return;
  const Uint8 r = To8(b.tint.r), g = To8(b.tint.g), bl = To8(b.tint.b), a = To8(b.tint.a);
  // SDL's multiply mode uses the source colour even at zero alpha, so skipping it would change the
  // picture.
  if (a == 0 && b.blend != BlendMode::Multiply) return;
  const SDL_BlendMode mode = SdlBlend(b.blend, b.opaque, a, b.angle != 0.f);
  // Colour, alpha and blend mode belong to the texture, which several draws share through the
  // caches, so they are set again for each copy. The record carries the same values.
  SDL_SetTextureColorMod(b.texture, r, g, bl);
  SDL_SetTextureAlphaMod(b.texture, a);
  SDL_SetTextureBlendMode(b.texture, mode);
  const SDL_FRect dst{b.x, b.y, b.w, b.h};
  const SDL_FPoint center{b.cx, b.cy};
  const int flip = (b.flipX ? SDL_FLIP_HORIZONTAL : 0) | (b.flipY ? SDL_FLIP_VERTICAL : 0);
  ++stats_.copies;
  frames_.Take({DrawRecord::Op::Copy, b.texture, dst, b.angle, center, static_cast<SDL_RendererFlip>(flip),
                SDL_Color{r, g, bl, a}, mode, 0, 0, {}});
}

// ---- interface: screen pixels -------------------------------------------------------------

void SdlCanvas::FillRect(const Rect& r, Color c) {
  if (r.w <= 0.f || r.h <= 0.f || c.a <= 0.f) return;
  Rect rc{r.x + interfaceX_, r.y, r.w, r.h};
  constexpr float kEdge = 0.5f;  // logical pixels
  // A fill that covers the whole interface, such as a dimming layer, is widened to the whole
  // frame. With an interface 1280 wide and an offset of 160, it becomes x = 0, w = 1600. World
  // fills are unaffected while the offset is zero.
  if (interfaceX_ > 0.f && r.x <= kEdge && r.y <= kEdge && r.x + r.w >= interfaceSize_.x - kEdge &&
      r.y + r.h >= interfaceSize_.y - kEdge) {
    rc.x = 0.f;
    rc.w = interfaceSize_.x + 2.f * interfaceX_;
  }
  const SDL_Color col{To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
  const SDL_BlendMode mode = col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  const SDL_FRect dst{rc.x, rc.y, rc.w, rc.h};
  ++stats_.fills;
  frames_.Take({DrawRecord::Op::Fill, nullptr, dst, 0, {}, SDL_FLIP_NONE, col, mode, 0, 0, {}});
}

void SdlCanvas::DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angleDeg) {
  const float w = std::fabs(dst.w), h = std::fabs(dst.h);
  if (w <= 0.f || h <= 0.f || sprite.shape == Sprite::Shape::None) return;
  // The texture is requested in output pixels but drawn at the logical size, which keeps it sharp
  // on dense displays.
  const SpriteTextureCache::Entry* e = sprites_.Get(sprite, w * rasterScale_, h * rasterScale_);
  if (!e) return;
  float angle = NormalAngle(angleDeg);
  // Only a nearly square box qualifies, since a stretched circle does change when turned.
  if (TurnFree(sprite) && std::fabs(w - h) < 0.5f) angle = 0.f;
  Copy({e->texture, dst.x + interfaceX_, dst.y, w, h, angle, w * 0.5f, h * 0.5f, false, false, tint, BlendMode::Alpha, e->opaque});
}

void SdlCanvas::Lines(const TextBlock& b) {
  int n = 0;
  for (char ch : b.text) n += ch == '\n';
  ++n;
  int fontW = 0, fontH = 0;
  // Measuring an empty line is a way to get the font height; the width is not used.
  texts_.MeasureLine({}, b.rasterPx, b.bold, fontW, fontH);
  const float skip = static_cast<float>(texts_.LineSkip(b.rasterPx, b.bold)) * b.ky;
  // Three lines with a skip of 24 and a font height of 20 make 2 × 24 + 20 = 68, so the block
  // starts 34 above its anchor.
  const float blockH = static_cast<float>(n - 1) * skip + static_cast<float>(fontH) * b.ky;
  const float top = b.ay - blockH * 0.5f;
  const float cs = std::cos(b.angle * kDeg2Rad), sn = std::sin(b.angle * kDeg2Rad);
  ForEachLine(b.text, [&](std::string_view line, int i) {
    const TextCache::Line* l = texts_.GetLine(line, b.rasterPx, b.bold);
    // A line without a texture is skipped, but its index still counts, so the lines after it keep
    // their places.
    if (!l) return;
    const float w = static_cast<float>(l->width) * b.kx, h = static_cast<float>(l->height) * b.ky;
    float x = b.ax - w * 0.5f;
    if (b.align == TextAlign::Left) x = b.ax;
    if (b.align == TextAlign::Right) x = b.ax - w;
    const float y = top + static_cast<float>(i) * skip;
    float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Here each line's centre moves round the anchor, and Copy then turns the line about its own
    // middle. Together the two steps turn the block as one rigid piece.
    if (b.angle != 0.f) {  // turn the block about its anchor
      const float dx = cx - b.ax, dy = cy - b.ay;
      cx = b.ax + dx * cs - dy * sn;
      cy = b.ay + dx * sn + dy * cs;
    }
    Copy({l->texture, cx - w * 0.5f, cy - h * 0.5f, w, h, b.angle, w * 0.5f, h * 0.5f, false, false, b.color, b.blend,
          false});
  });
}

void SdlCanvas::DrawText(std::string_view text, const Rect& box, float sizePx, Color c, TextAlign align, bool bold) {
  if (text.empty() || sizePx <= 0.f || c.a <= 0.f) return;
  const int rasterPx = TextCache::LadderSize(sizePx * rasterScale_);
  // Brings the chosen raster size back to the requested one: if 20 pixels are rasterised at 40, k
  // is 0.5.
  const float k = sizePx / static_cast<float>(rasterPx);
  const float left = box.x + interfaceX_;
  float ax = left + box.w * 0.5f;
  if (align == TextAlign::Left) ax = left;
  if (align == TextAlign::Right) ax = left + box.w;
  Lines({text, rasterPx, bold, ax, box.y + box.h * 0.5f, k, k, align, 0.f, c, BlendMode::Alpha});
}

Vec2 SdlCanvas::MeasureText(std::string_view text, float sizePx, bool bold) {
  if (sizePx <= 0.f) return {};
  // Uses the same raster size and factor as DrawText, so the measured box matches what is drawn.
  const int rasterPx = TextCache::LadderSize(sizePx * rasterScale_);
  const float k = sizePx / static_cast<float>(rasterPx);
  int maxW = 0, fontH = 0, w = 0, h = 0;
  texts_.MeasureLine({}, rasterPx, bold, w, fontH);
  const int n = ForEachLine(text, [&](std::string_view line, int) {
    if (texts_.MeasureLine(line, rasterPx, bold, w, h)) maxW = std::max(maxW, w);
  });
  return {static_cast<float>(maxW) * k, static_cast<float>((n - 1) * texts_.LineSkip(rasterPx, bold) + fontH) * k};
}

void SdlCanvas::SetClip(const Rect& clip) {
  const Rect r{clip.x + interfaceX_, clip.y, clip.w, clip.h};
  // Rounds outwards so that partly covered pixels stay visible: x = 10.3 with w = 20.4 becomes 10
  // to 31. Negative sizes become an empty clip.
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const SDL_Rect ir{x0, y0, std::max(0, static_cast<int>(std::ceil(r.x + r.w)) - x0),
                    std::max(0, static_cast<int>(std::ceil(r.y + r.h)) - y0)};
  frames_.Take({DrawRecord::Op::Clip, nullptr, {}, 0, {}, SDL_FLIP_NONE, {}, {}, 0, 0, ir});
}

void SdlCanvas::ClearClip() {
  frames_.Take({DrawRecord::Op::Unclip, nullptr, {}, 0, {}, SDL_FLIP_NONE, {}, {}, 0, 0, {}});
}

// ---- world: scene units -------------------------------------------------------------------

void SdlCanvas::DrawSprite(const SpriteDraw& d) {
  if (!d.sprite || d.sprite->shape == Sprite::Shape::None) return;
  const float ppu = view_.pixelsPerUnit;
  // The sign of a size means mirroring; the absolute value is used for the geometry and the sign
  // goes to Copy as a flip.
  float w = std::fabs(d.size.x) * ppu, h = std::fabs(d.size.y) * ppu;
  if (w < 0.05f || h < 0.05f) return;
  const Vec2 at = view_.WorldToScreen(d.position);
  // A mirrored axis mirrors the pivot too: the sprite flips about its pivot.
  const float px = d.size.x < 0 ? 1.f - d.pivot.x : d.pivot.x;
  const float py = d.size.y < 0 ? 1.f - d.pivot.y : d.pivot.y;
  // Scene y points up and screen y down, hence 1 - py. A mirrored sprite 100 pixels wide with
  // pivot 0.2 has px = 0.8 and cx = 80.
  float cx = px * w, cy = (1.f - py) * h;
  float angle = NormalAngle(view_.ScreenAngle(d.angleDeg));
  // The pivot must also be the centre, because turning about any other point moves even a circle.
  if (angle != 0.f && TurnFree(*d.sprite) && std::fabs(w - h) < 0.5f && std::fabs(px - 0.5f) < 1e-3f &&
      std::fabs(py - 0.5f) < 1e-3f)
    angle = 0.f;
  float x = at.x - cx, y = at.y - cy;
  // Both edges are rounded, not the size, so sprites that touch still touch: x = 10.4 with w = 5.3
  // spans 10 to 16. Small sprites keep at least one pixel. This must precede the cache request,
  // which uses the snapped size.
  if (snap_ && angle == 0.f) {
    const float x0 = std::round(x), y0 = std::round(y);
    w = std::max(1.f, std::round(x + w) - x0);
    h = std::max(1.f, std::round(y + h) - y0);
    x = x0;
    y = y0;
    cx = w * 0.5f;
    cy = h * 0.5f;
  }
  const SpriteTextureCache::Entry* e = sprites_.Get(*d.sprite, w * rasterScale_, h * rasterScale_);
  if (!e) return;
  // A multiply layer is a filter (a shadow): the light does not brighten or tint it.
  const Color tint = d.blend == BlendMode::Multiply ? d.tint : Lit(d.tint);
  Copy({e->texture, x, y, w, h, angle, cx, cy, d.size.x < 0, d.size.y < 0, tint, d.blend, e->opaque});
}

void SdlCanvas::DrawText(const TextDraw& d) {
  if (d.text.empty() || d.color.a <= 0.f) return;
  const float ppu = view_.pixelsPerUnit;
  const float em = d.size * ppu;
  const float sx = std::fabs(d.scale.x), sy = std::fabs(d.scale.y);
  if (em * sx < 0.5f || em * sy < 0.5f) return;
  // The raster size ignores the object's scale, so popping texts reuse one texture.
  const int rasterPx = TextCache::LadderSize(em * rasterScale_);
  const float k = em / static_cast<float>(rasterPx);
  const Vec2 at = view_.WorldToScreen(d.position);
  const float angle = NormalAngle(view_.ScreenAngle(d.angleDeg));
  if (d.shadow.a > 0.f) {
    Color sh = Lit(d.shadow);
    // The shadow fades together with its text.
    sh.a *= d.color.a;
    // The offset grows with the text's scale but does not turn with its angle; y is subtracted
    // because scene y points up.
    Lines({d.text, rasterPx, d.bold, at.x + d.shadowOffset.x * ppu * sx, at.y - d.shadowOffset.y * ppu * sy, k * sx,
           k * sy, d.align, angle, sh, d.blend});
  }
  Lines({d.text, rasterPx, d.bold, at.x, at.y, k * sx, k * sy, d.align, angle, Lit(d.color), d.blend});
}

void SdlCanvas::DrawStrip(const StripPoint* pts, int n, BlendMode blend) {
  if (n < 2) return;
  constexpr float kFeather = 1.f;  // logical pixels of soft edge
  stripVerts_.clear();
  stripIndices_.clear();
  const float ppu = view_.pixelsPerUnit;
  for (int i = 0; i < n; ++i) {
    const Vec2 p = view_.WorldToScreen(pts[i].position);
    // The direction at a point runs from its previous to its next neighbour, which smooths the
    // bends; at the ends the point itself stands in for the missing neighbour.
    const Vec2 a = view_.WorldToScreen(pts[std::max(0, i - 1)].position);
    const Vec2 b = view_.WorldToScreen(pts[std::min(n - 1, i + 1)].position);
    float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len > 1e-4f) {
      dx /= len;
      dy /= len;
    } else {
      // Coinciding neighbours give no direction, so a horizontal one is assumed instead of
      // dividing by zero.
      dx = 1;
      dy = 0;
    }
    const float nx = -dy, ny = dx;
    const float half = std::max(0.f, pts[i].width * ppu * 0.5f);
    // The soft edge straddles the nominal border: a width of 4 pixels is solid to 1.5 from the
    // middle and fades out at 2.5.
    const float inner = std::max(0.f, half - kFeather * 0.5f), outer = half + kFeather * 0.5f;
    const Color c = blend == BlendMode::Multiply ? pts[i].color : Lit(pts[i].color);
    const SDL_Color solid{To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
    // Keeping the colour and dropping just the alpha stops the soft edge from shifting towards
    // black.
    const SDL_Color clear{solid.r, solid.g, solid.b, 0};
    const float offs[4] = {-outer, -inner, inner, outer};
    for (int k = 0; k < 4; ++k)
      stripVerts_.push_back({{p.x + nx * offs[k], p.y + ny * offs[k]}, (k == 0 || k == 3) ? clear : solid, {0, 0}});
  }
  for (int i = 0; i + 1 < n; ++i) {
    for (int k = 0; k < 3; ++k) {
      // Each gap has three quads across, two soft and one solid, of two triangles each; the first
      // is 0, 1, 4 and 1, 5, 4. Neighbouring quads share vertices, so no seams open between them.
      const int a = i * 4 + k, b = a + 1, c = a + 4, d = a + 5;
      stripIndices_.insert(stripIndices_.end(), {a, b, c, b, d, c});
    }
  }
  const SDL_BlendMode mode = blend == BlendMode::Additive   ? SDL_BLENDMODE_ADD
                             : blend == BlendMode::Multiply ? SDL_BLENDMODE_MUL
                                                            : SDL_BLENDMODE_BLEND;
  ++stats_.geometry;
  frames_.Take({DrawRecord::Op::Geometry, nullptr, {}, 0, {}, SDL_FLIP_NONE, {}, mode, 0, 0, {}}, stripVerts_.data(),
               static_cast<int>(stripVerts_.size()), stripIndices_.data(), static_cast<int>(stripIndices_.size()));
}

}  // namespace rv
