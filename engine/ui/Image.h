#pragma once
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace rv {

enum class ImageType { Simple, Filled };
enum class FillOrigin { Left, Right };

/// A sprite (or, without one, a plain rectangle) stretched over the element's rect and
/// multiplied by the colour. A Filled image shows only `fillAmount` of its width, measured
/// from `fillOrigin` (progress bars).
class Image : public Graphic {
 public:
  std::optional<Sprite> sprite;     ///< nothing: a rectangle in the colour
  bool preserveAspect = false;      ///< fit the sprite's texture aspect inside the rect
  ImageType type = ImageType::Simple;
  float fillAmount = 1.f;           ///< 0..1, Filled only
  FillOrigin fillOrigin = FillOrigin::Left;

  /// Shown instead of `sprite` while set (a button's pressed or disabled look).
  const Sprite* overrideSprite() const { return override_ ? &*override_ : nullptr; }
  void SetOverrideSprite(std::optional<Sprite> s) { override_ = s; }
  /// What is drawn: the override sprite, else the sprite, else nullptr (a rectangle).
  const Sprite* activeSprite() const;

 protected:
  void DrawShape(UiPainter& p, const Rect& r, const UiFrame& frame, Color c) const override;

 private:
  std::optional<Sprite> override_;
};

}  // namespace rv
