/*
 * Packs a label's text, look and placement into one TextDraw and hands it to the painter; nothing
 * is cached here, so changed fields show at the next draw.
 */
#include "engine/render/TextLabel.h"

#include "engine/core/Transform.h"
#include "engine/render/WorldPainter.h"

namespace rv {

TextLabel::TextLabel(std::string t, float sz, Color c, int order) : text(std::move(t)), size(sz), color(c) {
  SetSortingOrder(order);
}

void TextLabel::DrawWorld(WorldPainter& painter) {
  if (text.empty() || color.a <= 0.f) return;
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  TextDraw d;
  // A view into the label's own string, so the label must outlive its use.
  d.text = text;
  d.position = t.position().xy();
  d.size = size;
  d.scale = {scale.x, scale.y};
  d.angleDeg = PlanarAngle(t.rotation());
  d.color = color;
  d.align = align;
  d.bold = bold;
  d.shadow = shadowColor;
  d.shadowOffset = shadowOffset;
  d.blend = blend;
  painter.DrawText(d);
}

}  // namespace rv
