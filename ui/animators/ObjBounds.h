#pragma once

/// The horizontal extent of a scenery piece, in scene units: half and full spans and how far
/// it reaches. Filled and read by the parallax layers.
struct ObjBounds {
  float halfMinX = 0.f;
  float halfMaxX = 0.f;
  float fullMinX = 0.f;
  float fullMaxX = 0.f;
  float extends = 0.f;

  ObjBounds() = default;
  ObjBounds(float p_halfMinX, float p_halfMaxX, float p_fullMinX, float p_fullMaxX, float p_extends)
      : halfMinX(p_halfMinX), halfMaxX(p_halfMaxX), fullMinX(p_fullMinX), fullMaxX(p_fullMaxX), extends(p_extends) {}
};
