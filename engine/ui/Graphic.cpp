/*
 * Draws a graphic's optional shadow and then its shape, and keeps the graphic listed for raycasts
 * while it is enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiPainter.h"

namespace rv {

void Graphic::OnEnable() { RaycastTargets::Add(this); }

void Graphic::OnDisable() { RaycastTargets::Remove(this); }

void Graphic::Draw(UiPainter& p, const Rect& screen, const UiFrame& frame, float alpha) const {
  Color c{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
  Rect r = screen;
  // Applied before the shadow is placed, so a pressed graphic and its shadow move down together.
  if (material_.isDown()) {
    r.y += material_.pressedOffsetPx;
    c.r *= material_.pressedDarken;
    c.g *= material_.pressedDarken;
    c.b *= material_.pressedDarken;
  }
  if (auto* sh = gameObject()->GetComponent<Shadow>(); sh && sh->enabled()) {
    Color sc = sh->effectColor;
    // The shadow fades with the graphic: its alpha 0.5 under a graphic at 0.4 draws at 0.2.
    sc.a *= c.a;
    const float k = p.scaleFactor();
    Rect sr = r;
    sr.x += sh->effectDistance.x * frame.scale.x * k;
    sr.y -= sh->effectDistance.y * frame.scale.y * k;  // y up in own space, down on screen
    DrawShape(p, sr, frame, sc);
  }
  DrawShape(p, r, frame, c);
}

}  // namespace rv
