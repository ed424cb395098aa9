#pragma once

/// A background strip along x (world units): x is its local x, e half its collider's width.
struct ObjBounds {
  float halfMinX = 0;  ///< x - e/2
  float halfMaxX = 0;  ///< x + e/2
  float fullMinX = 0;  ///< x - e
  float fullMaxX = 0;  ///< x + e
  float extends = 0;   ///< e
};
