/*
 * Tracks the current clip and mirrors it to the context. PushClip hands back the clip it replaced,
 * so nested calls must be restored in reverse order.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace rv {

Rect IntersectRects(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that merely touch count as not overlapping.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

UiPainter::Clip UiPainter::PushClip(const Rect& r) {
  const Clip previous = clip_;
  clip_.rect = clip_.on ? IntersectRects(clip_.rect, r) : r;
  clip_.on = true;
  ctx_.SetClip(clip_.rect);
  return previous;
}

void UiPainter::Restore(const Clip& previous) {
  clip_ = previous;
  if (clip_.on)
    ctx_.SetClip(clip_.rect);
  else
    ctx_.ClearClip();
}

}  // namespace rv
