#pragma once
#include <limits>

#include "engine/core/Math.h"

/// Where the main camera stands while a play mode is played (a plain value record stored in
/// each mode). Lengths in scene units, angles in degrees.
struct CameraStats {
  rv::Vec3 Position{};         ///< world position
  rv::Vec3 Rotation{};         ///< Euler angles
  float CameraSize = 889.f;    ///< orthographic size (half the view height)
  float Near = 0.3f;           ///< clip planes
  float Far = 1000.f;
  /// A coarse picture (rv::Camera::pixelSize, sharpFromOrder): 0 draws at full resolution.
  /// Every pose sets them, so a coarse mode's look never outlives its own camera.
  float PixelSize = 0.f;
  int SharpFromOrder = std::numeric_limits<int>::max();
  /// The world box (scene units, y up) a framed pose was made to show, so that a frame of
  /// another shape can frame it anew (shell/CameraPose.h); empty (Right <= Left) for a pose
  /// that is kept as it is.
  float PlayLeft = 0.f, PlayBottom = 0.f, PlayRight = 0.f, PlayTop = 0.f;
  bool HasPlay() const { return PlayRight > PlayLeft && PlayTop > PlayBottom; }
};
