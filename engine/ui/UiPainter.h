#pragma once
#include "engine/render/DrawContext.h"

namespace rv {

/// The overlap of two screen rects; zero-sized when they do not overlap.
Rect IntersectRects(const Rect& a, const Rect& b);

/// Wraps a DrawContext for one canvas pass: nested clips (scroll views, filled images) are
/// intersected and restored, since the context itself keeps a single clip.
class UiPainter {
 public:
  struct Clip {
    bool on = false;
    Rect rect{};
  };

  /// `ctx` is not owned and must outlive the painter. `scaleFactor`: screen px per canvas unit.
  UiPainter(DrawContext& ctx, float scaleFactor) : ctx_(ctx), scaleFactor_(scaleFactor) {}

  DrawContext& ctx() const { return ctx_; }
  float scaleFactor() const { return scaleFactor_; }
  const Clip& clip() const { return clip_; }

  /// Narrows drawing to `r` within the current clip; returns the clip to Restore afterwards.
  Clip PushClip(const Rect& r);
  void Restore(const Clip& previous);

 private:
  DrawContext& ctx_;
  float scaleFactor_;
  Clip clip_{};
};

}  // namespace rv
