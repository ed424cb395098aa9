#pragma once
#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiMaterial.h"

namespace rv {

class UiPainter;

/// Base of everything an interface element draws (images, texts). Its colour is the one
/// colour and alpha tweens change; a button's tint multiplies it without touching it.
/// A graphic with raycastTarget blocks the pointer over its rect, even when fully transparent.
/// While enabled it is listed in RaycastTargets (its OnEnable and OnDisable are final for that).
class Graphic : public Component, public ColorTarget {
 public:
  static constexpr uint32_t kKind = kKindGraphic;
  using KindClass = Graphic;  ///< the class that sets the bit
  Graphic() { AddKind(kKind); }
  Color color = Color::White();
  bool raycastTarget = true;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  /// Multiplier set by a Selectable's colour-tint transition.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  /// This graphic's own material record (see UiMaterial).
  UiMaterial& material() { return material_; }
  const UiMaterial& material() const { return material_; }

  /// Draws into `screen` (screen pixels, already laid out): first the shadow of a Shadow
  /// component on the object, then the graphic. `alpha` is the product of the canvas groups
  /// above. Called by the canvas.
  void Draw(UiPainter& p, const Rect& screen, const UiFrame& frame, float alpha) const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  /// Draws the shape into `r` in colour `c` (tint, alpha and material applied).
  virtual void DrawShape(UiPainter& p, const Rect& r, const UiFrame& frame, Color c) const = 0;

 private:
  friend class RaycastTargets;
  Color tint_ = Color::White();
  UiMaterial material_;
  int raycastSlot_ = -1;  // index in RaycastTargets' list while listed
};

}  // namespace rv
