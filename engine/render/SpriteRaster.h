#pragma once
#include <cstdint>

namespace rv {

struct Sprite;
class RasterCanvas;

/// Paints procedural looks on the CPU; the texture caches upload the result.
namespace raster {

/// Paints `s` into `canvas`, resized to w × h pixels. w × h may differ from the sprite's
/// design resolution: pixel-sized fields are scaled so the look keeps its proportions.
void PaintSprite(const Sprite& s, int w, int h, RasterCanvas& canvas);

// The scenery looks (SceneryRaster.cpp), painted at the canvas size set by PaintSprite.
void PaintPlanks(const Sprite& s, RasterCanvas& canvas);
void PaintBall(const Sprite& s, float outlinePx, RasterCanvas& canvas);
void PaintNet(const Sprite& s, RasterCanvas& canvas);
void PaintCrowd(const Sprite& s, RasterCanvas& canvas);

/// Deterministic hash noise in [0, 1).
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

}  // namespace raster
}  // namespace rv
