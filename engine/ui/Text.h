#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace rv {

/// A line or lines of text fitted into the element's rect: placed by `alignment`
/// horizontally and centred vertically. `fontSize` is the glyph height in canvas units;
/// it scales with the element. Texts let the pointer through unless raycastTarget is set.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 32.f;
  TextAlign alignment = TextAlign::Center;
  bool bold = false;

 protected:
  void DrawShape(UiPainter& p, const Rect& r, const UiFrame& frame, Color c) const override;
};

}  // namespace rv
