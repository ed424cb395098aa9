#pragma once
#include <string>
#include <string_view>

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/DrawContext.h"
#include "engine/render/WorldDrawable.h"

namespace rv {

/// Text in the world at its object (scores floating up, cheers, the score board). Lines split
/// at '\n'. The object's scale scales the drawn text without re-rendering it.
class TextLabel : public Component, public ColorTarget, public WorldDrawable {
 public:
  TextLabel() = default;
  TextLabel(std::string text, float size, Color color = Color::White(), int sortingOrder = 0);

  std::string text;
  float size = 40.f;                  ///< scene units: the font's em height at scale 1
  Color color = Color::White();
  TextAlign align = TextAlign::Center;  ///< the object's position is the left end, middle or right end
  bool bold = false;
  Color shadowColor = Color::Clear();   ///< a drop shadow when its alpha is above 0
  Vec2 shadowOffset{4, -4};             ///< scene units
  BlendMode blend = BlendMode::Alpha;

  /// Assigns only when the text differs.
  void SetText(std::string_view t) {
    if (text != t) text.assign(t);
  }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  void OnEnable() override { Show(engine()); }
  void OnDisable() override { Hide(); }
  void DrawWorld(WorldPainter& painter) override;
};

}  // namespace rv
