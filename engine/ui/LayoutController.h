#pragma once

namespace rv {

/// Something that positions or sizes rects (a grid layout). Every enabled controller runs
/// when the canvases update: before the interface handles input each frame, before drawing,
/// and on Canvas::ForceUpdateCanvases.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void ApplyLayout() = 0;
};

}  // namespace rv
