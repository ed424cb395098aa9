#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace rv {

/// The rotation of `q` about the z axis in degrees (counter-clockwise, y up): the angle of the
/// rotated x axis in the xy plane, falling back to the y axis when x is turned edge-on.
inline float PlanarAngle(const Quat& q) {
  Vec3 x = q.Rotate({1, 0, 0});
  if (x.x * x.x + x.y * x.y > 1e-6f) return std::atan2(x.y, x.x) * kRad2Deg;
  Vec3 y = q.Rotate({0, 1, 0});
  return std::atan2(y.y, y.x) * kRad2Deg - 90.f;
}

/// How the world maps to the screen for one frame: an orthographic camera looking down -z.
/// World: scene units, y up. Screen: pixels, origin top-left, y down.
struct ViewMapping {
  Vec2 center{};              ///< world point at the middle of the screen
  float angleDeg = 0;         ///< the camera's rotation about z
  float cosA = 1, sinA = 0;   ///< of angleDeg
  float pixelsPerUnit = 1;    ///< screen pixels per scene unit
  float screenW = 720, screenH = 1280;  ///< pixels

  /// `orthoSize` is half the view height in scene units.
  static ViewMapping Make(Vec2 center, float angleDeg, float orthoSize, float screenW, float screenH) {
    ViewMapping m;
    m.center = center;
    m.angleDeg = angleDeg;
    m.cosA = std::cos(angleDeg * kDeg2Rad);
    m.sinA = std::sin(angleDeg * kDeg2Rad);
    m.pixelsPerUnit = orthoSize > 0 ? screenH / (2.f * orthoSize) : 1.f;
    m.screenW = screenW;
    m.screenH = screenH;
    return m;
  }
  Vec2 WorldToScreen(Vec2 w) const {
    const float dx = w.x - center.x, dy = w.y - center.y;
    // Into the camera's frame: rotate by -angle.
    const float vx = dx * cosA + dy * sinA, vy = -dx * sinA + dy * cosA;
    return {screenW * 0.5f + vx * pixelsPerUnit, screenH * 0.5f - vy * pixelsPerUnit};
  }
  Vec2 ScreenToWorld(Vec2 s) const {
    const float vx = (s.x - screenW * 0.5f) / pixelsPerUnit, vy = (screenH * 0.5f - s.y) / pixelsPerUnit;
    return {center.x + vx * cosA - vy * sinA, center.y + vx * sinA + vy * cosA};
  }
  /// A world angle (degrees, counter-clockwise) as SDL's screen angle (degrees, clockwise).
  float ScreenAngle(float worldDeg) const { return -(worldDeg - angleDeg); }
};

}  // namespace rv
