/*
 * Turns the component's fields and its object's transform into one SpriteDraw for the painter,
 * skipping looks that would leave no mark.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/WorldPainter.h"

namespace rv {

SpriteRenderer::SpriteRenderer(const Sprite& s, Vec2 sz, int order, Color tint)
    : sprite(s), size(sz), color(tint) {
  SetSortingOrder(order);
}

void SpriteRenderer::DrawWorld(WorldPainter& painter) {
  if (color.a <= 0.f || sprite.shape == Sprite::Shape::None) return;
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  SpriteDraw d;
  d.sprite = &sprite;
  d.position = t.position().xy();
  // A mirrored axis is passed on as a negative size, so a flip on an already negative scale
  // cancels out.
  d.size = {size.x * scale.x * (flipX ? -1.f : 1.f), size.y * scale.y * (flipY ? -1.f : 1.f)};
  d.pivot = pivot;
  d.angleDeg = upright ? 0.f : PlanarAngle(t.rotation());
  d.tint = color;
  d.blend = blend;
  painter.DrawSprite(d);
}

}  // namespace rv
