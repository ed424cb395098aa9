/*
 * Draws the string at a pixel height of fontSize times the vertical scale's magnitude times the
 * painter's scale factor.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/UiPainter.h"

namespace rv {

void Text::DrawShape(UiPainter& p, const Rect& r, const UiFrame& frame, Color c) const {
  if (text.empty()) return;
  const float px = fontSize * std::fabs(frame.scale.y) * p.scaleFactor();
  if (px <= 0.f) return;
  p.ctx().DrawText(text, r, px, c, alignment, bold);
}

}  // namespace rv
