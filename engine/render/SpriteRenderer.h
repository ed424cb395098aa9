#pragma once
#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace rv {

/// Draws a procedural sprite at its object: centred on the pivot, `size` scene units scaled
/// by the object's world scale, turned by the object's rotation about z, tinted by `color`.
class SpriteRenderer : public Component, public ColorTarget, public WorldDrawable {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const Sprite& s, Vec2 size, int sortingOrder = 0, Color tint = Color::White());

  Sprite sprite;
  Vec2 size{100, 100};          ///< scene units at scale 1
  Vec2 pivot{0.5f, 0.5f};       ///< fraction of the size the object's position sits on (y up)
  Color color = Color::White(); ///< tint and alpha, multiplied with the sprite's colours
  bool flipX = false, flipY = false;
  BlendMode blend = BlendMode::Alpha;
  /// Drawn unturned whatever its object's rotation (a pixel of a coarse picture stays a pixel).
  bool upright = false;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  void OnEnable() override { Show(engine()); }
  void OnDisable() override { Hide(); }
  void DrawWorld(WorldPainter& painter) override;
};

}  // namespace rv
